/*
 * Wires up the stars feature and fills the table of stars per item from the job catalogue. The
 * bindings are single shared objects, so the granting chain, the save handlers and the screens
 * work on the same balance and the same table.
 */
#include "currencies/stars/MetaInstaller.h"

#include "core/catalogue/JobLibrary.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "currencies/stars/HardModeSaveHandler.h"
#include "currencies/stars/IStarsObserver.h"
#include "currencies/stars/MetaItemsProcessor.h"
#include "currencies/stars/SaveHandler.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/stars/StarsDispatcher.h"
#include "currencies/stars/StarsItemProcessor.h"
#include "currencies/stars/StarsProcessor.h"
#include "currencies/stars/StarsProcessorDecorator.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"

namespace MetaIntegration {

void MetaInstaller::InstallBindings(di::Container& container) {
    container.Bind<StarsBalance, IStarsBalance>().AsSingle();
    container.Bind<StarsItemsInfo, Meta::IStarsItemsInfo>().FromMethod(&CreateStarsItemsInfo).AsSingle();
    // The observers are added once it exists, so that an observer may itself need the dispatcher.
    container.Bind<StarsDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, StarsDispatcher& dispatcher) {
            for (auto& observer : context.ResolveAll<IStarsObserver>()) {
                dispatcher.AddObserver(std::move(observer));
            }
        });
    container.Bind<IStarsProcessor>().To<StarsProcessor>().AsSingle();
    // Callers that ask for IStarsProcessor get the decorator, which wraps the StarsProcessor bound
    // above.
    container.Decorate<IStarsProcessor>().With<StarsProcessorDecorator>();
    container.Bind<IStarsItemProcessor>().To<StarsItemProcessor>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    // On a hard-mode restart this handler copies the balance or overwrites it, so it has to run
    // after SaveHandler has dealt with the stars' own record.
    container.Bind<SaveSystem::ISaveHandler>().To<HardModeSaveHandler>().AsSingle();
    container.Bind<GameCore::ICategoryItemsProcessor>().To<MetaItemsProcessor>().AsSingle();
}

std::shared_ptr<StarsItemsInfo> MetaInstaller::CreateStarsItemsInfo(di::Container& container) {
    auto info = std::make_shared<StarsItemsInfo>(container.Resolve<ProjectUtils::GameState>(),
                                                 HardModeStarsMultiplier);
    for (const CoreItems::JobItemPtr& job : *container.Resolve<CoreItems::JobLibrary>()) {
        // The catalogue value is used as a yes or no: a job with 3 in Stars would still be entered
        // with 1. The hard-mode multiplier is not applied here but handed to StarsItemsInfo above.
        if (job->Stars != 0) {
            info->SetStarsCount(job->Name, 1);
        }
    }
    return info;
}

}  // namespace MetaIntegration
