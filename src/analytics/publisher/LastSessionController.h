#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analytics/publisher/BrimbleEvent.h"

namespace Common::BrimbleAnalytics {

class LastSessionController {
public:
    static constexpr std::string_view EventKey = "session_time";

    // Removes every "session_time" event and gives the one with the greatest "time" (the earliest
    // of equals).
    std::optional<BrimbleEvent> GetLastSessionTimeAndRemoveAll(std::vector<BrimbleEvent>& events) const;
    std::string_view GetEventKey() const { return EventKey; }
};

}  // namespace Common::BrimbleAnalytics
