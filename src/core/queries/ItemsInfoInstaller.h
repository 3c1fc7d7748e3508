#pragma once

#include <memory>

#include "core/queries/DependentItemResolver.h"
#include "core/queries/ICoreInfo.h"
#include "di/Container.h"

namespace GameCore {

// The read-only item questions of the screens: premium ownership, the career position, item
// states, job dependencies, catalogue facts and whether the game is completed. Needs the item
// and job libraries, the held items and their groups, and the best job.
class ItemsInfoInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<DependentItemResolver> CreateDependentItemResolver(di::Container& context);
    static std::shared_ptr<ICoreInfo> CreateCoreInfo(di::Container& context);
};

}  // namespace GameCore
