/*
 * Declares the step from live events to stored ones; it holds no state, and the list overload
 * applies the single one to each event.
 */
#pragma once

#include <vector>

#include "analytics/publisher/BrimbleEvent.h"
#include "analytics/publisher/BrimbleEventInfo.h"

namespace Common::BrimbleAnalytics {

class BrimbleEventToInfoConverter {
public:
    static std::vector<BrimbleEventInfo> Convert(const std::vector<BrimbleEvent>& events);
    static BrimbleEventInfo Convert(const BrimbleEvent& event);
    static std::vector<BrimblePropertyInfo> AddProperties(const BrimbleProperties& properties);
};

}  // namespace Common::BrimbleAnalytics
