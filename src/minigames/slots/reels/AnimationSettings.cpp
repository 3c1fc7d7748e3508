/*
 * Holds the settings of the reels' motion and picks the motion for each reel of a drawn line. A
 * reel gets its default motion, except that the last one switches to the special motion when the
 * special combination accepts the line.
 */
#include "minigames/slots/reels/AnimationSettings.h"

#include <algorithm>

#include "values/Assert.h"

namespace SlotsView {

AnimationSettings::AnimationSettings(std::vector<TapeAnimationConfig> defaultAnimations,
                                     TapeAnimationConfig specialAnimation,
                                     std::shared_ptr<const SlotsIntegration::ICombination> specialCombination,
                                     SpeedRange blurSpeedRange, float forceStopDuration,
                                     std::uint32_t symbolsCount, TapeAnimationDirection animationDirection)
    : m_DefaultAnimations(std::move(defaultAnimations)),
      m_SpecialAnimation(std::move(specialAnimation)),
      m_SpecialCombination(std::move(specialCombination)),
      m_BlurSpeedRange(blurSpeedRange),
      m_ForceStopDuration(forceStopDuration),
      m_SymbolsCount(symbolsCount),
      m_AnimationDirection(animationDirection) {
    // The default lookup needs at least one entry to fall back on.
    DebugUtils::Assert::IsTrue(!m_DefaultAnimations.empty() && m_SymbolsCount > 0);
}

std::vector<std::uint32_t> AnimationSettings::GetSymbols() const {
    std::vector<std::uint32_t> symbols(m_SymbolsCount);
    for (std::uint32_t i = 0; i < m_SymbolsCount; ++i) {
        symbols[i] = i;
    }
    return symbols;
}

const TapeAnimationConfig& AnimationSettings::GetDefaultAnimationConfig(int tapeIndex) const {
    // With two entries, reels 0 and 1 use their own and reel 2 is clamped to entry 1; a negative
    // index gives entry 0.
    const auto last = static_cast<int>(m_DefaultAnimations.size()) - 1;
    return m_DefaultAnimations[static_cast<std::size_t>(std::clamp(tapeIndex, 0, last))];
}

const TapeAnimationConfig& AnimationSettings::GetAnimationConfig(const SpinSymbols& symbols, int tapeIndex) const {
    return IsSpecialAnimation(symbols, tapeIndex) ? m_SpecialAnimation : GetDefaultAnimationConfig(tapeIndex);
}

// For three symbols only reel 2 can qualify, as 2 + 1 equals the size. The combination sees the
// whole line, the last reel's symbol included, and without a combination no reel is special.
bool AnimationSettings::IsSpecialAnimation(const SpinSymbols& symbols, int tapeIndex) const {
    return static_cast<std::size_t>(tapeIndex) + 1 == symbols.size() && m_SpecialCombination &&
           m_SpecialCombination->Accept(symbols);
}

}  // namespace SlotsView
