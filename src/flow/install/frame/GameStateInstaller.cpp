/*
 * Binds the records of a life and its character, and adds a save handler for each. Both handlers
 * sit under the same save interface. The game state's handler needs a factory because it also
 * takes the system's random source, which is passed in directly and not resolved from the
 * container.
 */
#include "flow/install/frame/GameStateInstaller.h"

#include "core/CharacterState.h"
#include "core/CharacterStateSaveHandler.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStateSaveHandler.h"
#include "platform/DeviceInfo.h"

namespace ProjectUtils {

void GameStateInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameState>().AsSingle();
    container.Bind<GameView::CharacterState>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SaveSystem::ISaveHandler> {
            return std::make_shared<GameStateSaveHandler>(context.Resolve<GameState>(),
                                                          platform::SystemRandomSource());
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<GameView::CharacterStateSaveHandler>().AsSingle();
}

}  // namespace ProjectUtils
