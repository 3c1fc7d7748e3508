/*
 * Turns a fractional number of months into a duration of a single unit and drops what that unit
 * can't hold, so 30 months become 2 years.
 */
#include "rewards/texts/LifeTimeRewardFormatter.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace RewardSystem {

namespace {

// Cut toward zero; a negative or broken value counts as none.
std::uint32_t Whole(double value) {
    // Written as a negation so that NaN, which fails every ordered comparison, also gives 0.
    if (!(value > 0.0)) {
        return 0;
    }
    const double whole = std::trunc(value);
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined behaviour.
    return whole >= static_cast<double>(std::numeric_limits<std::uint32_t>::max() - 1)
               ? std::numeric_limits<std::uint32_t>::max() - 1
               : static_cast<std::uint32_t>(whole);
}

}  // namespace

ProjectUtils::Duration LifeTimeRewardFormatter::ToDuration(double months) {
    using ProjectUtils::Duration;
    if (const std::uint32_t years = Whole(months / LifeTimeReward::MonthsPerYear); years >= 1) {
        return Duration::Years(years);
    }
    if (const std::uint32_t wholeMonths = Whole(months); wholeMonths >= 1) {
        return Duration::Months(wholeMonths);
    }
    return Duration::Days(Whole(months * Duration::DaysPerMonth));
}

}  // namespace RewardSystem
