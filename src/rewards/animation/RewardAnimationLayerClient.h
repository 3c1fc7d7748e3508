#pragma once

#include <memory>

#include "currencies/stars/StarsDispatcher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/StarsAnimationSettings.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"

namespace RewardSystem {

// Flights fly on the game scene's animation layer toward the main view's counters while the scene
// is there: each counter bumps as an icon lands, and the stars counter holds its number until the
// first star arrives.
class RewardAnimationLayerClient final : public GameView::ISceneOverlayClient {
public:
    using Inject = di::Deps<AnimationLauncher, di::Optional<MetaIntegration::StarsDispatcher>,
                            di::Optional<StarsAnimationSettings>>;
    RewardAnimationLayerClient(di::Required<AnimationLauncher> launcher,
                               di::Optional<MetaIntegration::StarsDispatcher> stars,
                               di::Optional<StarsAnimationSettings> settings)
        : m_Launcher(std::move(launcher)), m_Stars(std::move(stars)), m_Settings(std::move(settings)) {}

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::Animation; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    void AddCounter(engine::RectTransform* icon, AnimationName flight, AnimationName slotsFlight);

    std::shared_ptr<AnimationLauncher> m_Launcher;
    std::shared_ptr<MetaIntegration::StarsDispatcher> m_Stars;
    std::shared_ptr<StarsAnimationSettings> m_Settings;
};

}  // namespace RewardSystem
