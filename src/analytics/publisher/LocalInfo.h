#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/session/OrderedMap.h"

namespace Common::BrimbleAnalytics {

struct FirstLaunchInfo {
    std::int64_t FirstTimeStamp = 0;  // Unix seconds of the first start
};

// The device's local record, kept in "general_data.json".
struct LocalInfo {
    Common::BrimbleAnalytics::FirstLaunchInfo FirstLaunchInfo;
    Statistics::OrderedMap<std::string> UserProperties;
    std::int64_t SessionId = 0;
    std::optional<std::string> Uuid;
    std::int64_t RegistrationUuid = 0;  // the collector's time of the reply that gave the uuid
};

void to_json(nlohmann::ordered_json& json, const LocalInfo& info);
void from_json(const nlohmann::ordered_json& json, LocalInfo& info);

}  // namespace Common::BrimbleAnalytics
