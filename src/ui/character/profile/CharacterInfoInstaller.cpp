#include "ui/character/profile/CharacterInfoInstaller.h"

#include "ui/character/profile/CharacterInfoProvider.h"

namespace GameView {

void CharacterInfoInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterInfoProvider>().AsSingle();
}

}  // namespace GameView
