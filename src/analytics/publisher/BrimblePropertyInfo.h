#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleValue.h"

namespace Common::BrimbleAnalytics {

// The stored form of one property: the value as a plain JSON value, left out when missing.
struct BrimblePropertyInfo {
    std::string Key;
    BrimbleValue Value;
};

void to_json(nlohmann::ordered_json& json, const BrimblePropertyInfo& info);
// Numbers come back as 64-bit integers or floats; an array or object is not a value.
void from_json(const nlohmann::ordered_json& json, BrimblePropertyInfo& info);

}  // namespace Common::BrimbleAnalytics
