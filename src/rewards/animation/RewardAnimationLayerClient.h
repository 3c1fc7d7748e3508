#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "core/loop/Calendar.h"
#include "currencies/stars/StarsDispatcher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/StarsAnimationSettings.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"

namespace RewardSystem {

// Flights fly on the game scene's animation layer toward the main view's counters while the scene
// is there: each counter bumps as an icon lands, and the stars counter holds its number until the
// first star arrives; a month that brings coins sends them flying from the middle of the view.
class RewardAnimationLayerClient final : public GameView::ISceneOverlayClient {
public:
    using Inject = di::Deps<AnimationLauncher, di::Optional<MetaIntegration::StarsDispatcher>,
                            di::Optional<StarsAnimationSettings>>;
    RewardAnimationLayerClient(di::Required<AnimationLauncher> launcher,
                               di::Optional<MetaIntegration::StarsDispatcher> stars,
                               di::Optional<StarsAnimationSettings> settings)
        : m_Launcher(std::move(launcher)), m_Stars(std::move(stars)), m_Settings(std::move(settings)) {}

    // Under the main view, the middle between its strips.
    static constexpr std::string_view ContentPath = "Content";

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::Animation; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    void AddCounter(engine::RectTransform* icon, AnimationName flight, AnimationName slotsFlight);

    std::shared_ptr<AnimationLauncher> m_Launcher;
    std::shared_ptr<MetaIntegration::StarsDispatcher> m_Stars;
    std::shared_ptr<StarsAnimationSettings> m_Settings;
    di::Optional<GameCore::Calendar> m_Calendar;
    di::Optional<GameCore::IBalance> m_Balance;
    di::Optional<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace RewardSystem
