/*
 * Moves the rocket from a fixed-step listener that Start adds and OnDestroy removes.
 * StartFlyAnimation only raises a flag; the motion itself waits in Step until the mast has
 * finished. StopFlyAnimation lowers the flag and puts the rocket back at the start, ready for
 * another flight.
 */
#include "meta/scene/RocketAnimator.h"

#include <cmath>

namespace Meta::Animation {

void RocketAnimator::Start() {
    if (m_Rocket) {
        m_Rocket->SetAnchoredPosition(m_StartPosition);
    }
    if (m_Steps) {
        m_Listener = m_Steps->Add([this](float step) { Step(step); });
    }
}

void RocketAnimator::OnDestroy() {
    // Zero means Start added no listener, so there is nothing to remove.
    if (m_Steps && m_Listener != 0) {
        m_Steps->Remove(m_Listener);
    }
}

void RocketAnimator::StartFlyAnimation() {
    if (m_SpaceSuitAnimator) {
        m_SpaceSuitAnimator->SetBool(IsClosedParameter, true);
    }
    m_IsFlying = true;
}

void RocketAnimator::StopFlyAnimation() {
    m_IsFlying = false;
    if (m_Rocket) {
        // Being back at the start position is also what makes Step set off the shake and flames on
        // the next flight.
        m_Rocket->SetAnchoredPosition(m_StartPosition);
    }
    Show(m_Flame, false);
    Show(m_StartFlame, false);
    if (m_Shake) {
        m_Shake->StopShake();
    }
    if (m_SpaceSuitAnimator) {
        m_SpaceSuitAnimator->SetBool(IsClosedParameter, false);
    }
}

// With no mast animator nothing holds the rocket back.
bool RocketAnimator::IsAnimationInProgress() const {
    if (!m_MastAnimator) {
        return false;
    }
    // A mast that has played nothing yet stands at rest.
    const engine::AnimatorStateInfo mast = m_MastAnimator->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 means the state has played through once.
    return !mast.Name.empty() && mast.NormalizedTime < 1.0f;
}

void RocketAnimator::Show(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void RocketAnimator::Step(float step) {
    if (!m_IsFlying || IsAnimationInProgress() || !m_Rocket) {
        return;
    }
    engine::Vector2 at = m_Rocket->GetAnchoredPosition();
    const engine::Vector2 fromStart = at - m_StartPosition;
    // Compares the squared distance, so the limit is 0.00001 units from the start; this holds on
    // the first moving step, before the rocket has left.
    if (fromStart.X * fromStart.X + fromStart.Y * fromStart.Y < 1e-10f) {
        if (m_Shake) {
            m_Shake->Shake(ShakeStrength, ShakeSeconds);
        }
        Show(m_SpaceBackground, true);
        Show(m_Flame, true);
        Show(m_StartFlame, true);
    }
    const engine::Vector2 way = m_SecondTarget - at;
    const float length = std::sqrt(way.X * way.X + way.Y * way.Y);
    const float reach = m_Speed * step;
    // At speed 4 a step of 0.02 s reaches 0.08 units, so with 10 units to go the rocket covers
    // 0.008 of the way. The last step takes the target itself, which avoids overshoot and a
    // division by zero and lets the exact comparison with m_SecondTarget.Y hold.
    at = length <= reach ? m_SecondTarget : at + way * (reach / length);
    m_Rocket->SetAnchoredPosition(at);
    if (at.Y == m_FirstTarget.Y) {
        Show(m_StartFlame, false);
    } else if (at.Y == m_SecondTarget.Y) {
        Show(m_Flame, false);
        m_Rocket->SetAnchoredPosition(m_FirstTarget);
    }
}

}  // namespace Meta::Animation
