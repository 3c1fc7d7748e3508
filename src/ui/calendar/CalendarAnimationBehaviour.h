/*
 * Joins three optional sources to the calendar's widgets: the life time gives the number, the
 * reporter says when to flip, and the booster manager can hold the flip back. The subscription
 * lasts from Awake to OnDestroy, not just while the object is enabled.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/loop/CalendarReporter.h"
#include "core/speedup/IBoosterManager.h"
#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"

namespace CalendarAnimation {

// The calendar of years left: shows them, and flips a sheet at the start of every game year.
class CalendarAnimationBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<CalendarAnimationBehaviour> {
public:
    static constexpr std::string_view m_ActiveStateName = "Calendar_Active";
    static constexpr std::string_view ImmortalBooster = "Immortal";

    using Inject = di::Deps<di::Optional<GameCore::LifeTime>, di::Optional<GameCore::CalendarReporter>,
                            di::Optional<GameView::IBoosterManager>>;
    void Init(di::Optional<GameCore::LifeTime> lifeTime, di::Optional<GameCore::CalendarReporter> reporter,
              di::Optional<GameView::IBoosterManager> boosterManager);

    // These three are set by the code that builds the calendar. Each may stay null, and then its
    // part is skipped.
    engine::Animator* m_Animator = nullptr;
    engine::widgets::Text* m_CalendarText = nullptr;
    engine::widgets::Text* m_PaperText = nullptr;

    void PlayAnimation();

protected:
    void Awake() override;
    // Brings the numbers up to date on each showing, without a flip.
    void OnEnable() override { SetTexts(); }
    void OnDestroy() override;

private:
    void SetTexts();

    const std::int32_t m_ActiveStateHash = engine::Animator::StringToHash(m_ActiveStateName);
    std::shared_ptr<GameCore::LifeTime> m_InfoProvider;
    std::shared_ptr<GameCore::CalendarReporter> m_Reporter;
    std::shared_ptr<GameView::IBoosterManager> m_BoosterManager;
    // Its callback captures this, so it must be reset before the object goes.
    engine::Subscription m_Subscription;
};

}  // namespace CalendarAnimation
