/*
 * Binds one character info provider for everyone who asks for it and registers the templates that
 * show its values.
 */
#include "ui/character/profile/CharacterInfoInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "ui/character/profile/CharacterInfoProvider.h"
#include "ui/character/profile/CharacterInfoTemplates.h"

namespace GameView {

void CharacterInfoInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterInfoProvider>().AsSingle();
    ProjectUtils::BindTemplates<CharacterInfoTemplates>(container);
}

}  // namespace GameView
