/*
 * Holds the timing and speed constants of the reels and the functions that turn them into
 * animation settings. InstallBindings hands CreateAnimationSettings to the container, and that
 * function calls the two sequence builders.
 */
#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "minigames/slots/model/ICombination.h"
#include "minigames/slots/reels/AnimationSettings.h"

namespace ProjectConfig {

// How the slot machine's reels move, and the flights of its rewards.
class SlotsAnimationInstaller final : public di::IInstaller {
public:
    static constexpr float DefaultSpeed = 20.0f;
    static constexpr float AccelerationDuration = 0.5f;
    static constexpr float DecelerationDuration = 0.5f;
    // The whole run of the first reel, including speeding up, slowing down and the reverse
    // movement, so lengthening one of those shortens the time at full speed.
    static constexpr float DefaultAnimationDuration = 1.5f;
    // Added once per reel index: the totals are 1.5, 1.7 and 1.9.
    static constexpr float DefaultAnimationDurationIncrease = 0.2f;
    static constexpr float SpecialAnimationSlowMovementSpeed = 5.0f;
    // Replaces the usual slowing down of 0.5 in the special sequence.
    static constexpr float SpecialAnimationSlowMovementDuration = 3.0f;
    static constexpr float ForceStopDuration = 0.1f;
    static constexpr SlotsView::TapeAnimationDirection AnimationDirection = SlotsView::TapeAnimationDirection::Down;
    static constexpr SlotsView::TapeReverseMovement DefaultReverseMovement{0.2f, 0.25f};
    static constexpr SlotsView::TapeReverseMovement SpecialReverseMovement{1.0f, 0.35f};

    // Three equal symbols of the wild, star, big-win or tickets kind: the last reel takes its time.
    class SpecialCombination final : public SlotsIntegration::ICombination {
    public:
        double Multiplier() const override { return 0.0; }
        bool Accept(const SlotsView::SpinSymbols& symbols) const override;
    };

    // Counts reels from 0; a higher index gives a longer spin.
    static SlotsView::TapeAnimationSequence CreateDefaultAnimationSequence(int tapeIndex);
    // Builds on the default sequence of index 2, so changes to the default constants reach it too.
    static SlotsView::TapeAnimationSequence CreateSpecialAnimationSequence();
    static std::shared_ptr<SlotsView::AnimationSettings> CreateAnimationSettings();

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
