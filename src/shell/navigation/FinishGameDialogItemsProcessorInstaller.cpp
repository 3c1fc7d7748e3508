/*
 * Registers the finish-game dialog processor as the one shared implementation of the category
 * items processor interface in the given container.
 */
#include "shell/navigation/FinishGameDialogItemsProcessorInstaller.h"

#include "shell/navigation/FinishGameDialogItemsProcessor.h"

namespace GameView {

void FinishGameDialogItemsProcessorInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameCore::ICategoryItemsProcessor>().To<FinishGameDialogItemsProcessor>().AsSingle();
}

}  // namespace GameView
