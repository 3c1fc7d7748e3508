#pragma once

#include <cstdint>
#include <string>

#include "analytics/publisher/BrimbleValue.h"

namespace Common::BrimbleAnalytics {

// One named event. The user properties are a copy taken when the event was stamped, so that an
// event keeps the properties of its own moment.
struct BrimbleEvent {
    std::string Key;
    BrimbleProperties CustomProperties;
    BrimbleProperties RequiredProperties;
    BrimbleProperties UserProperties;

    // The key, then each custom property's key and present value; nothing else counts.
    std::int32_t Hash() const;
};

}  // namespace Common::BrimbleAnalytics
