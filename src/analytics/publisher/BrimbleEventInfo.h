/*
 * Holds an event as plain property lists, which, unlike the maps of BrimbleEvent, can carry the
 * same key twice.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimblePropertyInfo.h"

namespace Common::BrimbleAnalytics {

// The stored form of an event.
struct BrimbleEventInfo {
    std::string Key;
    std::vector<BrimblePropertyInfo> RequiredProperties;
    std::vector<BrimblePropertyInfo> CustomProperties;
    std::vector<BrimblePropertyInfo> UserProperties;
};

// nlohmann finds this pair by argument-dependent lookup, so it must stay in BrimbleEventInfo's
// namespace.
void to_json(nlohmann::ordered_json& json, const BrimbleEventInfo& info);
void from_json(const nlohmann::ordered_json& json, BrimbleEventInfo& info);

}  // namespace Common::BrimbleAnalytics
