#pragma once

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestBalanceSaveHandler.h"
#include "core/best/BestJobInfo.h"
#include "core/best/BestJobItemsProcessor.h"
#include "core/best/BestJobSaveHandler.h"
#include "core/best/JobHandlersDispatcher.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "di/Container.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

// The best job and best balance of this life and of all lives, their save records, the "Job" hook
// that raises the best job and the dispatcher of the job handlers, for the core's own tests: the
// game binds them among its statistics, which the core does not see.
// Needs the job library, Balance and the update observers' registration.
class BestRecordsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override {
        container.Bind<BestJobInfo>().AsSingle();
        container.Bind<SaveSystem::ISaveHandler>().To<BestJobSaveHandler>().AsSingle();
        container.Bind<ICategoryItemsProcessor>().To<BestJobItemsProcessor>().AsSingle();
        container.BindInterfacesAndSelfTo<BestBalanceInfo>().AsSingle();
        container.Bind<SaveSystem::ISaveHandler>().To<BestBalanceSaveHandler>().AsSingle();
        container.Bind<JobHandlersDispatcher>().AsSingle();
    }
};

}  // namespace GameCore
