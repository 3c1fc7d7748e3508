#pragma once

#include <cstdint>
#include <vector>

#include "analytics/publisher/BrimbleEvent.h"

namespace Common::BrimbleAnalytics {

// One chunk of events; its hash is fixed when it is made and kept across saves.
struct BrimbleMessage {
    // The hash is computed from the events.
    explicit BrimbleMessage(std::vector<BrimbleEvent> messages);
    // A stored hash, not recomputed.
    BrimbleMessage(std::vector<BrimbleEvent> messages, std::int32_t hash);

    static std::int32_t ComputeHash(const std::vector<BrimbleEvent>& messages);

    std::vector<BrimbleEvent> Messages;
    std::int32_t Hash = 0;
};

}  // namespace Common::BrimbleAnalytics
