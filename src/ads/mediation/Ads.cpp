/*
 * Doubles the reload wait per attempt, capping the exponent before the shift so it stays in range.
 */
#include "ads/mediation/Ads.h"

#include <algorithm>

namespace Ads {

float GetReloadAdCooldown(std::uint32_t attempt) {
    return static_cast<float>(1u << std::min<std::uint32_t>(6, attempt));
}

}  // namespace Ads
