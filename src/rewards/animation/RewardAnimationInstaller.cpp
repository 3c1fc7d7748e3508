/*
 * Shares one AnimationLauncher between the overlay client, which gives it a parent and targets,
 * and the reward launcher, which asks it for flights. A second instance would know nothing of the
 * scene the client attached.
 */
#include "rewards/animation/RewardAnimationInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/animation/RewardAnimationLayerClient.h"
#include "rewards/animation/RewardAnimationTemplates.h"
#include "shell/scene/ISceneOverlayClient.h"

namespace RewardSystem {

void RewardAnimationInstaller::InstallBindings(di::Container& container) {
    container.Bind<AnimationLauncher>().AsSingle();
    container.Bind<RewardAnimationLauncher>().AsSingle();
    container.Bind<GameView::ISceneOverlayClient>().To<RewardAnimationLayerClient>().AsSingle();
    // The launcher's paths get their builders through this call.
    ProjectUtils::BindTemplates<RewardAnimationTemplates>(container);
}

}  // namespace RewardSystem
