/*
 * Scrolls a strip of symbol icons as an endless reel and brings it to rest on a chosen symbol. The
 * strip itself moves by less than one symbol height: when the offset passes a whole number, the
 * icon at one end goes to the other and the strip snaps back. Offsets count in symbols, and
 * m_FirstSymbolIndex is the icon on top. Animate plans a distance that ends on the symbol,
 * ForceStop cuts a run short, and SetSymbol places the strip at once.
 */
#include "minigames/slots/reels/TapeAnimation.h"

#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "values/Assert.h"

namespace SlotsView {

using engine::tween::Ease;

TapeAnimation::TapeAnimation(engine::RectTransform& tape, std::vector<SlotsSymbolIconBehaviour*> symbols)
    : m_Tape(tape), m_Symbols(std::move(symbols)) {
    DebugUtils::Assert::IsTrue(m_Symbols.size() >= 2);
    // The first icon's height is used for all of them, so the icons need to be equally high.
    m_SymbolsHeight = m_Symbols.front()->GetGameObject().GetRectTransform().GetSizeDelta().Y;
    LayOut();
    ResetTapeOffset();
}

// The tween callbacks hold this object's pointer, so the sequence must not outlive it.
TapeAnimation::~TapeAnimation() {
    StopAnimation();
}

// Gives the smallest whole distance not below the given one that leaves steps over after full
// turns of count. For 12.3, 2 steps and 5 icons: 13 has a rest of 3, so 13 - 3 + 2 + 5 = 17. With
// 4 steps it is 14.
int TapeAnimation::EvaluateSpinDistance(float distance, int steps, int count) {
    const int whole = static_cast<int>(std::ceil(distance));
    const int rest = whole % count;
    return whole - rest + steps + (steps < rest ? count : 0);
}

// Finds which icon must be on top for the given one to be centred. With 5 icons, symbol 0 needs
// icon 3 on top: 3, 4, 0, 1, 2.
int TapeAnimation::EvaluateFirstSymbolIndex(int symbolIndex) const {
    return (symbolIndex + Count() / 2 + 1) % Count();
}

// Counts the shifts, 0 to Count() - 1, in the direction of movement. From 1 to 3 with 5 icons,
// Down takes 3 (0, 4, 3) and the other way takes 2.
int TapeAnimation::EvaluateStepsCountToward(int firstSymbolIndex) const {
    const int current = m_FirstSymbolIndex;
    if (m_MoveDirection == TapeAnimationDirection::Down) {
        return current >= firstSymbolIndex ? current - firstSymbolIndex : current - firstSymbolIndex + Count();
    }
    return firstSymbolIndex >= current ? firstSymbolIndex - current : firstSymbolIndex - current + Count();
}

// The inverse of EvaluateFirstSymbolIndex: with icon 3 of 5 on top it gives 0.
int TapeAnimation::GetPointedSymbolIndex() const {
    return (m_FirstSymbolIndex + Count() - Count() / 2 - 1) % Count();
}

// An even number of icons has none in the middle. Four of height 100 lie at 150, 50, -50 and -150,
// and moving the strip by -50 centres the second.
float TapeAnimation::GetZeroTapeOffset() const {
    return Count() % 2 == 1 ? 0.0f : -m_SymbolsHeight / 2.0f;
}

void TapeAnimation::ShiftSymbolsForward() {
    if (m_MoveDirection == TapeAnimationDirection::Down) {
        // Moving down, the bottom icon becomes the top one; otherwise the top one goes to the
        // bottom.
        m_FirstSymbolIndex = (m_FirstSymbolIndex + Count() - 1) % Count();
        m_Symbols[static_cast<std::size_t>(m_FirstSymbolIndex)]->GetGameObject().SetAsFirstSibling();
    } else {
        m_Symbols[static_cast<std::size_t>(m_FirstSymbolIndex)]->GetGameObject().SetAsLastSibling();
        m_FirstSymbolIndex = (m_FirstSymbolIndex + 1) % Count();
    }
    LayOut();
}

// Top to bottom from the first icon, centred on the strip.
void TapeAnimation::LayOut() {
    const float top = static_cast<float>(Count() - 1) / 2.0f * m_SymbolsHeight;
    for (int k = 0; k < Count(); ++k) {
        auto& icon = m_Symbols[static_cast<std::size_t>((m_FirstSymbolIndex + k) % Count())]->GetGameObject();
        icon.GetRectTransform().SetAnchoredPosition({0.0f, top - static_cast<float>(k) * m_SymbolsHeight});
    }
}

// Only the strip goes back; the order of the icons stays.
void TapeAnimation::ResetTapeOffset() {
    m_TapeOffset = 0.0f;
    m_Tape.SetAnchoredPosition({0.0f, GetZeroTapeOffset()});
}

void TapeAnimation::SetTapeOffset(float offset) {
    // Counts whole numbers passed, so a long frame skips no icon: 2.9 to 4.1 makes two shifts.
    // Shifts go forward even when the offset falls, so a backward move has to stay within one
    // whole number.
    const int shifts = std::abs(static_cast<int>(std::trunc(offset)) - static_cast<int>(std::trunc(m_TapeOffset)));
    for (int i = 0; i < shifts; ++i) {
        ShiftSymbolsForward();
    }
    m_TapeOffset = offset;
    const float sign = m_MoveDirection == TapeAnimationDirection::Down ? -1.0f : 1.0f;
    // Only the fraction moves the strip, as the shifts have covered the rest: at 4.1 and height
    // 100 it is 10 from its zero position.
    m_Tape.SetAnchoredPosition(
        {0.0f, GetZeroTapeOffset() + (offset - std::floor(offset)) * sign * m_SymbolsHeight});
}

void TapeAnimation::SetBlur(float alpha) {
    for (SlotsSymbolIconBehaviour* icon : m_Symbols) {
        icon->SetBlurred(alpha);
    }
}

void TapeAnimation::SetSymbol(int symbolIndex) {
    StopAnimation();
    SetBlur(0.0f);
    ResetTapeOffset();
    const int steps = EvaluateStepsCountToward(EvaluateFirstSymbolIndex(symbolIndex));
    for (int i = 0; i < steps; ++i) {
        ShiftSymbolsForward();
    }
}

// Counts from the icon on top now, with the strip at offset zero. A sequence covering 12.3 with 2
// steps to go and 5 icons gets distance 17; a reverse of 0.3 makes the target 17.3, so the reel
// runs past the symbol and comes back.
TapeAnimation::SpinPlan TapeAnimation::PlanSpin(int symbolIndex, const TapeAnimationConfig& config) const {
    const int steps = EvaluateStepsCountToward(EvaluateFirstSymbolIndex(symbolIndex));
    const int distance = EvaluateSpinDistance(EvaluateDistance(config.Sequence), steps, Count());
    const float target = static_cast<float>(distance) + config.ReverseMovement.Distance;
    return {steps, distance, target, AdjustSpeedToIncreaseDistance(config.Sequence, target)};
}

void TapeAnimation::Animate(int symbolIndex, const TapeAnimationConfig& config) {
    StopAnimation();
    ResetTapeOffset();
    SetBlur(0.0f);
    const SpinPlan plan = PlanSpin(symbolIndex, config);

    auto& manager = engine::tween::TweenManager::For(m_Tape.GetGameObject().GetEngine());
    engine::tween::Sequence sequence = manager.CreateSequence();
    float speed = plan.Sequence.StartSpeed;
    float start = 0.0f;
    for (const TapeAnimationPhase& phase : plan.Sequence.Phases) {
        const float from = speed;
        const float duration = phase.Duration;
        const float acceleration = (phase.EndSpeed - from) / duration;
        sequence.Append(manager
                            .Create(duration, {},
                                    [this, from, duration, acceleration, start](float progress) {
                                        // Constant acceleration within the phase. From 0 to 20 in
                                        // 0.5 seconds it is 40, and halfway, at t = 0.25, the
                                        // offset has grown by 1.25. The linear ease keeps progress
                                        // equal to time; another would bend the curve.
                                        const float t = progress * duration;
                                        SetBlur(m_SpeedBlurRange.GetNormalizedPosition(from + acceleration * t));
                                        SetTapeOffset(start + (from + acceleration * t / 2.0f) * t);
                                    })
                            .SetEase(Ease::Linear));
        // The phase's whole distance, mean speed times duration, is where the next phase begins: 5
        // in that example.
        start += duration * (from + phase.EndSpeed) / 2.0f;
        speed = phase.EndSpeed;
    }
    if (config.ReverseMovement.Duration > 0.0f) {
        // The way back ends on the whole number just below, so no icon is shifted during it.
        const float rest = std::floor(start);
        // Shared by both callbacks: the first stores the offset when this tween begins, the second
        // moves on from it.
        auto from = std::make_shared<float>(0.0f);
        sequence.Append(manager
                            .Create(
                                config.ReverseMovement.Duration, [this, from] { *from = m_TapeOffset; },
                                [this, from, rest](float progress) {
                                    SetTapeOffset(*from + (rest - *from) * progress);
                                })
                            .SetEase(Ease::InOutSine));
    }
    sequence.SetDelay(config.DelayDuration).SetEase(Ease::Linear).SetLink(m_Tape.GetGameObject());
    m_Animation = sequence;
}

void TapeAnimation::ForceStop(int symbolIndex, float duration) {
    if (!IsAnimating()) {
        return;
    }
    StopAnimation();
    // Drops the full turns but keeps the fraction, so the strip does not jump. From 17.4 with 3
    // steps to go, the offset runs from 0.4 to 3 and makes three shifts; with none to go it slides
    // back to 0.
    m_TapeOffset -= std::floor(m_TapeOffset);
    const auto steps = static_cast<float>(EvaluateStepsCountToward(EvaluateFirstSymbolIndex(symbolIndex)));
    auto& manager = engine::tween::TweenManager::For(m_Tape.GetGameObject().GetEngine());
    struct From {
        float Offset = 0.0f;
        float Blur = 0.0f;
    };
    auto from = std::make_shared<From>();
    engine::tween::Sequence sequence = manager.CreateSequence();
    sequence.Append(manager
                        .Create(
                            duration,
                            [this, from] {
                                from->Offset = m_TapeOffset;
                                // One icon is enough, since SetBlur gives them all the same value.
                                from->Blur = m_Symbols.front()->GetBlurRate();
                            },
                            [this, from, steps](float progress) {
                                SetTapeOffset(from->Offset + (steps - from->Offset) * progress);
                                SetBlur(from->Blur * (1.0f - progress));
                            })
                        .SetEase(Ease::Linear));
    sequence.SetEase(Ease::OutSine).SetLink(m_Tape.GetGameObject());
    m_Animation = sequence;
}

void TapeAnimation::StopAnimation() {
    if (m_Animation.IsActive()) {
        m_Animation.Kill();
    }
    // Clears the handle as well, so IsAnimating has no old sequence to ask.
    m_Animation = {};
}

bool TapeAnimation::IsAnimating() const {
    return m_Animation.IsActive();
}

}  // namespace SlotsView
