/*
 * Assembles the chain of tab controllers inside one factory method, inner link first, and exposes
 * the outer one under the interface as a single instance.
 */
#include "shell/navigation/ToggleGroupInstaller.h"

#include <utility>

#include "shell/navigation/JobToggleGroupController.h"
#include "shell/navigation/MaritalToggleGroupController.h"

namespace GameView {

void ToggleGroupInstaller::InstallBindings(di::Container& container) {
    container.Bind<IToggleGroupController>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IToggleGroupController> {
            // The null ends the chain here. This controller is not bound itself, so resolving all
            // controllers through the interface does not list it separately.
            auto marital = std::make_shared<MaritalToggleGroupController>(
                context.Resolve<GameCore::NextJobDetector>(), context.Resolve<GameCore::Inventory>(),
                nullptr);
            return std::make_shared<JobToggleGroupController>(
                context.Resolve<GameCore::NextJobDetector>(), context.Resolve<CoreItems::JobLibrary>(),
                context.TryResolve<GameCollection::ICarsCollection>(), std::move(marital));
        })
        .AsSingle();
}

}  // namespace GameView
