#pragma once

#include <vector>

#include "analytics/publisher/BrimbleEvent.h"
#include "analytics/publisher/BrimbleEventInfo.h"

namespace Common::BrimbleAnalytics {

// A property list that holds a key twice is an error of the map: std::invalid_argument.
class BrimbleEventFromInfoConverter {
public:
    static std::vector<BrimbleEvent> Convert(const std::vector<BrimbleEventInfo>& infos);
    static BrimbleEvent Convert(const BrimbleEventInfo& info);
    static BrimbleProperties AddProperties(const std::vector<BrimblePropertyInfo>& properties);
};

}  // namespace Common::BrimbleAnalytics
