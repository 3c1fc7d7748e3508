/*
 * Binds the day clock and the item split as single instances, so the ticker and other users share
 * one executor with one pause count and one collected time.
 */
#include "core/loop/MainInstaller.h"

#include "core/items/InventoryUpdator.h"
#include "core/loop/GameLoop.h"
#include "core/loop/SettingsReader.h"
#include "core/loop/Ticker.h"
#include "frame/IUpdateDispatcher.h"

namespace GameCore {

void MainInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameView::SettingsReader>().AsSingle();
    // Made by a method because the constructor takes a plain number, which is read from the
    // settings reader.
    container.Bind<GameLoopExecutor>().FromMethod(&CreateGameLoopExecutor).AsSingle();
    container.Bind<GameView::Ticker>().AsSingle();
    container.Bind<ProjectUtils::IUpdateDispatcher::IPriorityObserver>().To<InventoryUpdator>().AsSingle();
}

std::shared_ptr<GameLoopExecutor> MainInstaller::CreateGameLoopExecutor(di::Container& context) {
    return std::make_shared<GameLoopExecutor>(
        context.Resolve<GameLoop>(),
        context.Resolve<GameView::SettingsReader>()->GetGameDayDurationInSeconds());
}

}  // namespace GameCore
