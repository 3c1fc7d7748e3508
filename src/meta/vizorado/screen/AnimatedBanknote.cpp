/*
 * Carries one banknote through a rise and a fall, driven by frame time. Fly restores the starting
 * pose and stores the flight's data; Update then feeds StepUp for one Duration, moves the note
 * under the back layer and feeds StepFall for six more. After that the note is idle and the
 * callback runs. With a Duration of zero or less Update does nothing, so the flight stands still.
 */
#include "meta/vizorado/screen/AnimatedBanknote.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace VizoradoView {

namespace {

// Fast at first, slowing towards the end: 0.5 gives 0.75.
float OutQuad(float p) {
    return 1.0f - (1.0f - p) * (1.0f - p);
}
// Slow at both ends: 0.25 gives about 0.15, and 0.5 gives 0.5.
float InOutSine(float p) {
    return -(std::cos(std::numbers::pi_v<float> * p) - 1.0f) / 2.0f;
}

void SetAlpha(engine::widgets::Image* image, float alpha) {
    if (image) {
        engine::Rgba colour = image->GetColour();
        colour.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        image->SetColour(colour);
    }
}

}  // namespace

void AnimatedBanknote::Awake() {
    for (engine::widgets::Image* picture : {Big, Sparkle}) {
        if (picture) {
            picture->GetGameObject().SetActive(false);
        }
    }
}

void AnimatedBanknote::Fly(engine::Vector2 target, float fallHeight, engine::GameObject* back, float spin,
                           std::function<void()> done) {
    // A reused note still has the position, angle and alphas of its last flight, so these are
    // cleared first.
    Reset();
    m_Target = target;
    m_FallHeight = fallHeight;
    m_Back = back;
    m_Spin = spin;
    m_Done = std::move(done);
    // Turned from straight up towards the target.
    m_Turn = -std::atan2(target.X, target.Y) * 180.0f / std::numbers::pi_v<float>;
    m_Phase = Phase::Up;
    m_Time = 0.0f;
}

void AnimatedBanknote::Reset() {
    engine::RectTransform& rt = GetRectTransform();
    rt.SetLocalRotation(0.0f);
    rt.SetAnchoredPosition({0.0f, 0.0f});
    for (engine::widgets::Image* picture : {Big, Sparkle}) {
        if (picture) {
            picture->GetGameObject().SetActive(true);
        }
    }
    if (Big) {
        Big->GetRectTransform().SetLocalScale({1.0f, 1.0f});
    }
    SetAlpha(Big, 1.0f);
    SetAlpha(Sparkle, 0.0f);
}

void AnimatedBanknote::Update(float deltaTime) {
    if (m_Phase == Phase::Idle || Duration <= 0.0f) {
        return;
    }
    m_Time += deltaTime;
    if (m_Phase == Phase::Up) {
        StepUp(std::min(1.0f, m_Time / Duration));
        if (m_Time >= Duration) {
            if (m_Back) {
                GetGameObject().SetParent(m_Back, false);
            }
            // The last StepUp ran with p capped at 1, so even a long frame can't carry the note
            // past its target before the fall starts.
            m_FallFrom = GetRectTransform().GetAnchoredPosition().Y;
            m_Phase = Phase::Fall;
            m_Time = 0.0f;
        }
        return;
    }
    StepFall(m_Time);
    if (m_Time >= 6.0f * Duration) {
        m_Phase = Phase::Idle;
        // The phase is already Idle and m_Done is emptied before the call, so the callback may
        // start a new flight without it being overwritten here.
        if (auto done = std::exchange(m_Done, nullptr)) {
            done();
        }
    }
}

void AnimatedBanknote::StepUp(float p) {
    const float moved = OutQuad(p);
    // The extra height 4 * moved * (1 - moved) is zero at both ends and peaks at JumpHeight when
    // moved is 0.5. At p = 0.5 moved is 0.75, which adds 42 of the 56.
    GetRectTransform().SetAnchoredPosition(
        {m_Target.X * moved, m_Target.Y * moved + JumpHeight * 4.0f * moved * (1.0f - moved)});
    GetRectTransform().SetLocalRotation(m_Turn * OutQuad(p));
    if (Big) {
        const float scale = 1.0f + (EndScale - 1.0f) * InOutSine(p);
        Big->GetRectTransform().SetLocalScale({scale, scale});
    }
    SetAlpha(Big, 1.0f - p);
    SetAlpha(Sparkle, p);
}

void AnimatedBanknote::StepFall(float t) {
    // The drop ends before the turn: with a Duration of 0.5 the note reaches the fall height after
    // 2.5 seconds and spins there until 3.
    const float drop = std::min(1.0f, t / (5.0f * Duration));
    const float turn = std::min(1.0f, t / (6.0f * Duration));
    engine::RectTransform& rt = GetRectTransform();
    rt.SetAnchoredPosition({rt.GetAnchoredPosition().X, m_FallFrom + (m_FallHeight - m_FallFrom) * drop});
    rt.SetLocalRotation(m_Turn + m_Spin * turn);
}

}  // namespace VizoradoView
