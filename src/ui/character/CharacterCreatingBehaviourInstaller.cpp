/*
 * Registers the services that build and animate the character, plus the overlay client of the main
 * view.
 */
#include "ui/character/CharacterCreatingBehaviourInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "ui/character/CharacterCreatingBehaviour.h"
#include "ui/character/CharacterFactory.h"
#include "ui/character/CharacterFactoryDecorator.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/MainScreenViewsClient.h"
#include "ui/character/animation/CharacterAnimationPlayer.h"

namespace CharacterView {

void CharacterCreatingBehaviourInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<CharacterTemplates>(container);
    container.Bind<CharacterCreatingBehaviour::ICharacterFactory>().To<CharacterFactory>().AsSingle();
    // CharacterFactoryDecorator itself takes an ICharacterFactory, which is how the
    // CharacterFactory bound above ends up inside it; it also needs the CharacterAnimationPlayer
    // bound below.
    container.Decorate<CharacterCreatingBehaviour::ICharacterFactory>().With<CharacterFactoryDecorator>();
    container.Bind<CharacterAnimationPlayer>().AsSingle();
    // The game scene's main view carries the character (and the calendar beside it).
    container.Bind<GameView::ISceneOverlayClient>().To<GameView::MainScreenViewsClient>().AsSingle();
}

}  // namespace CharacterView
