/*
 * Binds the gesture controller as one shared instance under its interface, the type that
 * CharacterPlayAnimationBehaviour takes as an optional dependency.
 */
#include "ui/character/animation/CharacterAnimationInstaller.h"

#include "ui/character/animation/AnimationController.h"
#include "ui/character/animation/IAnimationController.h"

namespace CharacterView {

void CharacterAnimationInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAnimationController>().To<AnimationController>().AsSingle();
}

}  // namespace CharacterView
