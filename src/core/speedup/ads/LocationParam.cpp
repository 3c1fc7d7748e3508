#include "core/speedup/ads/LocationParam.h"

namespace Ads {

std::string LocationParam::ToString(RewardedVideoLocation location) {
    switch (location) {
        case RewardedVideoLocation::None:
            return "None";
        case RewardedVideoLocation::Health:
            return "Health";
        case RewardedVideoLocation::Happiness:
            return "Happiness";
        case RewardedVideoLocation::TimeStop:
            return "TimeStop";
        case RewardedVideoLocation::LifeTimeAlert:
            return "LifeTimeAlert";
        case RewardedVideoLocation::LifeTimeStore:
            return "Age";
        case RewardedVideoLocation::TimeSpeedUp:
            return "TimeSpeedUp";
    }
    return std::to_string(static_cast<std::int32_t>(location));
}

}  // namespace Ads
