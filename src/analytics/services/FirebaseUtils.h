#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frame/session/IUserPropsSource.h"
#include "platform/analytics/IMobileAnalytics.h"

namespace Statistics {

// The mobile analytics service's naming and typing rules.
struct FirebaseUtils {
    // An alias ("user_id" -> "UserId", "ad_reward" -> "AdReward"), else "." replaced by "_".
    static std::string Convert(std::string_view name);
    // Floating values as doubles, booleans and integers as 64-bit integers, the rest as text.
    static std::pair<std::string, platform::IMobileAnalytics::Value> Convert(std::string_view key,
                                                                             const UserPropValue& value);
    // The invariant text form.
    static std::string ConvertToString(const UserPropValue& value);
    static double ConvertToDouble(const UserPropValue& value);
    static std::int64_t ConvertToLong(const UserPropValue& value);
};

}  // namespace Statistics
