/*
 * Registers the film's seen state, its saving and the finale's scene builder.
 */
#include "meta/install/FinaleSceneInstaller.h"

#include "frame/game/ISceneBuilder.h"
#include "frame/save/ISaveHandler.h"
#include "meta/finale/AnimationInfo.h"
#include "meta/finale/FinaleSceneBuilder.h"

namespace FinaleScene {

void FinaleSceneInstaller::InstallBindings(di::Container& container) {
    container.Bind<AnimationInfo>().AsSingle();
    // Both interfaces forward to the single binding above, so the state the scene works with is
    // the state that is saved.
    container.Bind<IAnimationInfo>().To<AnimationInfo>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<AnimationInfo>().FromResolve();
    container.Bind<ProjectUtils::ISceneBuilder>().To<FinaleSceneBuilder>().AsSingle();
}

}  // namespace FinaleScene
