#pragma once

#include <algorithm>
#include <vector>

#include "values/Assert.h"

// The reels' motion, in symbol heights, symbols per second and seconds, all single-precision
// floats: the stop positions depend on the rounding of that arithmetic.
namespace SlotsView {

enum class TapeAnimationDirection : int { Up = 0, Down = 1 };

struct TapeAnimationPhase {
    TapeAnimationPhase(float duration, float endSpeed) : Duration(duration), EndSpeed(endSpeed) {
        DebugUtils::Assert::IsTrue(duration > 0.0f && endSpeed >= 0.0f);
    }

    float Duration;
    float EndSpeed;
};

struct TapeAnimationSequence {
    TapeAnimationSequence(float startSpeed, std::vector<TapeAnimationPhase> phases)
        : StartSpeed(startSpeed), Phases(std::move(phases)) {
        DebugUtils::Assert::IsTrue(startSpeed >= 0.0f && !Phases.empty());
    }

    float StartSpeed;
    std::vector<TapeAnimationPhase> Phases;
};

// The short way back after the strip has run past its symbol.
struct TapeReverseMovement {
    float Duration = 0.0f;
    float Distance = 0.0f;
};

struct TapeAnimationConfig {
    TapeAnimationConfig(float delayDuration, TapeAnimationSequence sequence, TapeReverseMovement reverseMovement)
        : DelayDuration(delayDuration), Sequence(std::move(sequence)), ReverseMovement(reverseMovement) {
        DebugUtils::Assert::IsTrue(delayDuration >= 0.0f);
    }

    float DelayDuration;
    TapeAnimationSequence Sequence;
    TapeReverseMovement ReverseMovement;
};

struct SpeedRange {
    SpeedRange(float min, float max) : Min(min), Max(max) { DebugUtils::Assert::IsTrue(min >= 0.0f && min <= max); }

    // 0 at or below Min, 1 at or above Max; 0 everywhere when the range is empty.
    float GetNormalizedPosition(float speed) const {
        if (Max <= Min) {
            return 0.0f;
        }
        return std::clamp((speed - Min) / (Max - Min), 0.0f, 1.0f);
    }

    float Min;
    float Max;
};

// The distance a sequence covers, speeds changing evenly within each phase.
float EvaluateDistance(const TapeAnimationSequence& sequence);
// The distance one more symbol per second in every phase but the last adds.
float EvaluateSpeedTuningDivisor(const TapeAnimationSequence& sequence);
// The same durations, faster, so that the sequence covers target; unchanged when it already does.
TapeAnimationSequence AdjustSpeedToIncreaseDistance(const TapeAnimationSequence& sequence, float target);

}  // namespace SlotsView
