#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/slots/model/ICombination.h"
#include "minigames/slots/model/SpinSymbols.h"
#include "minigames/slots/reels/TapeAnimationTypes.h"

namespace SlotsView {

// How the machine's reels move: one default motion per reel and a longer one for the last reel
// when the drawn line calls for it.
class AnimationSettings {
public:
    AnimationSettings(std::vector<TapeAnimationConfig> defaultAnimations, TapeAnimationConfig specialAnimation,
                      std::shared_ptr<const SlotsIntegration::ICombination> specialCombination,
                      SpeedRange blurSpeedRange, float forceStopDuration, std::uint32_t symbolsCount,
                      TapeAnimationDirection animationDirection);

    // 0 .. count - 1.
    std::vector<std::uint32_t> GetSymbols() const;
    TapeAnimationDirection GetAnimationDirection() const { return m_AnimationDirection; }
    const SpeedRange& GetBlurSpeedRange() const { return m_BlurSpeedRange; }
    float GetForceStopDuration() const { return m_ForceStopDuration; }
    int GetTapesCount() const { return 3; }

    // Reels past the list use its last entry.
    const TapeAnimationConfig& GetDefaultAnimationConfig(int tapeIndex) const;
    const TapeAnimationConfig& GetAnimationConfig(const SpinSymbols& symbols, int tapeIndex) const;
    bool IsSpecialAnimation(const SpinSymbols& symbols, int tapeIndex) const;

private:
    std::vector<TapeAnimationConfig> m_DefaultAnimations;
    TapeAnimationConfig m_SpecialAnimation;
    std::shared_ptr<const SlotsIntegration::ICombination> m_SpecialCombination;
    SpeedRange m_BlurSpeedRange;
    float m_ForceStopDuration;
    std::uint32_t m_SymbolsCount;
    TapeAnimationDirection m_AnimationDirection;
};

}  // namespace SlotsView
