/*
 * Works out how far a sequence of phases carries a reel and speeds it up to reach a longer target.
 * Distance grows linearly with the added speed, so one division gives the exact correction.
 */
#include "minigames/slots/reels/TapeAnimationTypes.h"

namespace SlotsView {

float EvaluateDistance(const TapeAnimationSequence& sequence) {
    float distance = 0.0f;
    float speed = sequence.StartSpeed;
    for (const TapeAnimationPhase& phase : sequence.Phases) {
        distance += phase.Duration * (speed + phase.EndSpeed) / 2.0f;
        speed = phase.EndSpeed;
    }
    return distance;
}

float EvaluateSpeedTuningDivisor(const TapeAnimationSequence& sequence) {
    const auto& phases = sequence.Phases;
    if (phases.size() == 1) {
        return phases.front().Duration;
    }
    // The start speed and the last end speed stay fixed, so the outer phases gain half their
    // duration: 0.5, 0.3 and 0.5 s give 0.25 + 0.3 + 0.25 = 0.8.
    float divisor = phases.front().Duration / 2.0f;
    for (std::size_t i = 1; i + 1 < phases.size(); ++i) {
        divisor += phases[i].Duration;
    }
    return divisor + phases.back().Duration / 2.0f;
}

TapeAnimationSequence AdjustSpeedToIncreaseDistance(const TapeAnimationSequence& sequence, float target) {
    const float distance = EvaluateDistance(sequence);
    if (target <= distance) {
        return sequence;
    }
    const float adjustment = (target - distance) / EvaluateSpeedTuningDivisor(sequence);
    if (sequence.Phases.size() == 1) {
        const TapeAnimationPhase& phase = sequence.Phases.front();
        return {sequence.StartSpeed + adjustment, {{phase.Duration, phase.EndSpeed + adjustment}}};
    }
    std::vector<TapeAnimationPhase> phases;
    for (std::size_t i = 0; i + 1 < sequence.Phases.size(); ++i) {
        phases.emplace_back(sequence.Phases[i].Duration, sequence.Phases[i].EndSpeed + adjustment);
    }
    // Kept as it is, so a motion that ends at rest still does.
    phases.push_back(sequence.Phases.back());
    return {sequence.StartSpeed, std::move(phases)};
}

}  // namespace SlotsView
