/*
 * Plays the two-face flip as a pose computed from a clock: Update advances m_Time, Pose places the
 * slots for that moment, and EndFlip swaps the contents between the slots. The slots do the
 * moving; the contents are just re-parented, so after a flip the slots can return to rest while
 * the new face stays in view. m_StateStatus tells which content is on top and survives disabling,
 * while the clock starts again from zero.
 */
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/widgets/Selectable.h"
#include "rewards/bonuses/buttons/IActivatedComponent.h"

namespace TimedBonusSystem {

namespace {

// One eased segment: from a to b between start and start + length, held outside it.
float Segment(float t, float start, float length, float a, float b) {
    // The clamp lets Pose be called past the end of a segment: at t = 1.76 each one holds its
    // final value. The length must be above zero.
    const float k = std::clamp((t - start) / length, 0.0f, 1.0f);
    return a + (b - a) * engine::tween::Evaluate(engine::tween::Ease::InOutSine, k);
}

void SetY(engine::RectTransform* transform, float y) {
    if (transform) {
        const engine::Vector2 at = transform->GetAnchoredPosition();
        transform->SetAnchoredPosition({at.X, y});
    }
}

// A tilt about the horizontal axis, as the flat screen shows it: the face grows shorter.
void Tilt(engine::RectTransform* transform, float degrees) {
    if (transform) {
        constexpr float Radians = 3.14159265f / 180.0f;
        // At 0 degrees the height is full; at 50 degrees it is cos 50, about 0.64. The width stays
        // as it is.
        transform->SetLocalScale({1.0f, std::cos(degrees * Radians)});
    }
}

}  // namespace

// Disabling can stop a flip halfway and leaves the slots where they were, so the rest pose is
// restored before a new round starts.
void TimedBonusButtonChangeAnimationBehaviour::OnEnable() {
    ResetPositions();
    UpdateState();
    if (!AnimationDisabled) {
        Play();
    }
}

void TimedBonusButtonChangeAnimationBehaviour::OnDisable() {
    Kill();
}

// A bad state returns before anything changes, so AnimationDisabled and a running round are left
// alone too. A valid one restarts the round from zero, even when that face is already on top.
void TimedBonusButtonChangeAnimationBehaviour::SetState(int state, bool stopAnimation) {
    if (state != 0 && state != 1) {
        return;
    }
    Kill();
    m_StateStatus = state;
    ResetPositions();
    UpdateState();
    AnimationDisabled = stopAnimation;
    if (!AnimationDisabled) {
        Play();
    }
}

// Ignored when nothing plays, so a stopped flip cannot carry a pause. The clock keeps its value,
// and the flip resumes from the same pose.
void TimedBonusButtonChangeAnimationBehaviour::Pause(bool isPaused) {
    if (m_Playing) {
        m_Paused = isPaused;
    }
}

void TimedBonusButtonChangeAnimationBehaviour::Play() {
    Kill();
    m_Playing = true;
    m_Paused = false;
    m_Time = 0.0f;
    m_GlowTurned = false;
    m_Flipped = false;
}

// Stops the clock but does not touch the transforms; callers that need the rest pose also call
// ResetPositions.
void TimedBonusButtonChangeAnimationBehaviour::Kill() {
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
}

bool TimedBonusButtonChangeAnimationBehaviour::IsFacePressed() const {
    // Both faces are checked, since both can be in view during a flip.
    for (const engine::RectTransform* content : {StateTopContent, StateBottomContent}) {
        if (!content) {
            continue;
        }
        for (const engine::widgets::Selectable* control :
             content->GetGameObject().GetComponentsInChildren<engine::widgets::Selectable>()) {
            if (control->IsPressed()) {
                return true;
            }
        }
    }
    return false;
}

void TimedBonusButtonChangeAnimationBehaviour::Update(float deltaTime) {
    // A finger on a face holds the flip: the tap opens the face it landed on.
    if (!m_Playing || m_Paused || IsFacePressed()) {
        return;
    }
    float left = deltaTime;
    // A long frame may cross the end of the flip and the start of the next round.
    while (left > 0.0f && m_Playing) {
        // The step ends at the round's end at the latest. A 3 s frame from zero takes 2.76 s,
        // finishing one round, and then 0.24 s of the next.
        const float step = std::min(left, RoundTime - m_Time);
        m_Time += step;
        left -= step;
        // The glow turns to the incoming face as the flip begins, before m_StateStatus changes, so
        // the content picked here is the one still in the bottom slot.
        if (!m_GlowTurned && m_Time >= HoldTime) {
            m_GlowTurned = true;
            GlowFor(m_StateStatus == 0 ? StateBottomContent : StateTopContent);
        }
        // Once flipped, the pose must not be applied again in this round: the contents have
        // changed slots, and the new top face would be lifted away.
        if (m_Time >= HoldTime && !m_Flipped) {
            Pose(m_Time - HoldTime);
            if (m_Time >= HoldTime + FlipTime) {
                EndFlip();
            }
        }
        if (m_Time >= RoundTime) {
            // The state is kept, so the next round flips back. A face thus rests for 2 s between
            // flips: the last second of one round and the first of the next.
            m_Time = 0.0f;
            m_GlowTurned = false;
            m_Flipped = false;
            ResetPositions();
        }
    }
}

void TimedBonusButtonChangeAnimationBehaviour::Pose(float t) {
    SetY(Button,
         t < 0.33f ? Segment(t, 0.0f, 0.33f, 0.0f, HopHeight) : Segment(t, 0.33f, 0.17f, HopHeight, 0.0f));
    SetY(StateTop, Segment(t, 0.17f, 0.33f, 0.0f, RiseHeight));
    Tilt(StateTop, Segment(t, 0.17f, 0.42f, 0.0f, TiltDegrees));
    const float bottomStart = BottomTarget ? BottomTarget->GetAnchoredPosition().Y : 0.0f;
    SetY(StateBottom, Segment(t, 0.0f, 0.33f, bottomStart, 0.0f));
    if (StateBottom) {
        // The swing overshoots and settles: 0, -30, 15, -5, 0. Each piece starts at the value
        // where the previous one ended, so the rotation does not jump.
        float swing = 0.0f;
        if (t < 0.17f) {
            swing = Segment(t, 0.0f, 0.17f, 0.0f, -30.0f);
        } else if (t < 0.42f) {
            swing = Segment(t, 0.17f, 0.25f, -30.0f, 15.0f);
        } else if (t < 0.59f) {
            swing = Segment(t, 0.42f, 0.17f, 15.0f, -5.0f);
        } else {
            swing = Segment(t, 0.59f, 0.17f, -5.0f, 0.0f);
        }
        StateBottom->SetLocalRotation(swing);
    }
}

void TimedBonusButtonChangeAnimationBehaviour::EndFlip() {
    m_Flipped = true;
    // Resetting the slots and swapping their contents happen in the same call, so the outgoing
    // face does not reappear on top between the two.
    ResetPositions();
    m_StateStatus = m_StateStatus == 0 ? 1 : 0;
    UpdateState();
}

void TimedBonusButtonChangeAnimationBehaviour::ResetPositions() {
    for (engine::RectTransform* transform : {Button, StateTop}) {
        if (transform) {
            transform->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (StateBottom) {
        StateBottom->SetAnchoredPosition(BottomTarget ? BottomTarget->GetAnchoredPosition()
                                                      : engine::Vector2{0.0f, 0.0f});
    }
    for (engine::RectTransform* slot : {StateTop, StateBottom}) {
        if (slot) {
            slot->SetLocalRotation(0.0f);
            slot->SetLocalScale({1.0f, 1.0f});
        }
    }
}

// With state 1 the content named for the bottom goes into the top slot and the other way round. A
// content already in its slot is not re-parented.
void TimedBonusButtonChangeAnimationBehaviour::UpdateState() {
    engine::RectTransform* top = m_StateStatus == 0 ? StateTopContent : StateBottomContent;
    engine::RectTransform* bottom = m_StateStatus == 0 ? StateBottomContent : StateTopContent;
    if (top && StateTop && top->GetGameObject().GetParent() != &StateTop->GetGameObject()) {
        top->GetGameObject().SetParent(&StateTop->GetGameObject(), false);
    }
    if (bottom && StateBottom && bottom->GetGameObject().GetParent() != &StateBottom->GetGameObject()) {
        bottom->GetGameObject().SetParent(&StateBottom->GetGameObject(), false);
    }
    GlowFor(top);
}

// Asked when the state is applied and when a flip begins, not on each frame, so a bonus that
// becomes ready in between shows its glow at the next of these moments.
void TimedBonusButtonChangeAnimationBehaviour::GlowFor(const engine::RectTransform* content) {
    if (!Glow) {
        return;
    }
    const IActivatedComponent* bonus =
        content ? content->GetGameObject().GetComponentInChildren<IActivatedComponent>(true) : nullptr;
    Glow->SetActive(!bonus || bonus->IsActive());
}

}  // namespace TimedBonusSystem
