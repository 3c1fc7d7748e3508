/*
 * Implements the calculator parts that need care at the ends of a number's range; counts saturate
 * instead of wrapping.
 */
#include "minigames/guesscard/Calculators.h"

#include <limits>

#include "values/Assert.h"

namespace GuessCardMiniGame {

// Both are stateless, so bets can share them.
const BigNumberCalculator BigNumberCalculator::Instance{};
const UIntCalculator UIntCalculator::Instance{};

ProjectUtils::BigNumber BigNumberCalculator::Inf() const {
    return ProjectUtils::BigNumber(std::numeric_limits<double>::max());
}

std::uint32_t UIntCalculator::Mult(std::uint32_t value, double multiplier) const {
    const double product = static_cast<double>(value) * multiplier;
    // A product beyond the count's range stops at its ends rather than being undefined.
    if (!(product > 0.0)) {
        // The negated test also sends NaN here.
        return 0;
    }
    if (product >= static_cast<double>(UINT32_MAX)) {
        return UINT32_MAX;
    }
    return static_cast<std::uint32_t>(product);
}

std::uint32_t UIntCalculator::Add(std::uint32_t lhs, std::uint32_t rhs) const {
    // Comparing with the room left avoids overflowing in the test itself.
    return rhs > UINT32_MAX - lhs ? UINT32_MAX : lhs + rhs;
}

std::uint32_t UIntCalculator::Sub(std::uint32_t lhs, std::uint32_t rhs) const {
    DebugUtils::Assert::IsTrue(lhs >= rhs);
    // If execution passes the assertion, 3 - 5 gives 0, not a huge count.
    return lhs >= rhs ? lhs - rhs : 0;
}

}  // namespace GuessCardMiniGame
