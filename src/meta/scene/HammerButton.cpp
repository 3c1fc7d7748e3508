/*
 * Drives a hammer's swing from its enable and disable events: enabling picks a delay and starts a
 * routine, which then starts an endless tween. The tween outlives the routine, so it has to be
 * killed separately.
 */
#include "meta/scene/HammerButton.h"

#include <random>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Shortcuts.h"

namespace Meta::UI {

namespace {

float NextStartDelay() {
    // The same spread of delays on every run.
    static std::minstd_rand random(7);
    return std::uniform_real_distribution<float>(HammerButton::MinStartDelay,
                                                 HammerButton::MaxStartDelay)(random);
}

}  // namespace

void HammerButton::OnEnable() {
    StopSwing();
    m_StartDelay = NextStartDelay();
    StartRoutine(SwingAfterDelay());
}

void HammerButton::OnDisable() {
    // Disabling alone leaves routines running: a hammer shown again waits once, not twice.
    StopAllRoutines();
    StopSwing();
}

void HammerButton::OnDestroy() {
    m_Tween.Kill();
}

void HammerButton::StopSwing() {
    m_Tween.Kill();
    // Set upright again so that the next delay does not begin at the angle where the last swing
    // was cut off.
    if (Swing) {
        Swing->SetLocalRotation(0.0f);
    }
}

engine::Routine HammerButton::SwingAfterDelay() {
    co_yield engine::WaitForSeconds{m_StartDelay};
    if (!Swing) {
        co_return;
    }
    // Starting at -25 makes the swing even on both sides: 50 degrees in 0.35 s, then back.
    Swing->SetLocalRotation(-SwingDegrees);
    m_Tween = engine::tween::RotateTo(*Swing, SwingDegrees, SwingSeconds)
                  .SetEase(engine::tween::Ease::InOutSine)
                  .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace Meta::UI
