#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleEventInfo.h"

namespace Common::BrimbleAnalytics {

// The stored form of a message, with the hash it was made with.
struct BrimbleMessageInfo {
    std::vector<BrimbleEventInfo> Events;
    std::int32_t Hash = 0;
};

void to_json(nlohmann::ordered_json& json, const BrimbleMessageInfo& info);
void from_json(const nlohmann::ordered_json& json, BrimbleMessageInfo& info);

}  // namespace Common::BrimbleAnalytics
