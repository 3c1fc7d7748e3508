/*
 * Declares the stateless step from live messages to stored ones, the reverse of
 * BrimbleMessageFromInfoConverter.
 */
#pragma once

#include <vector>

#include "analytics/publisher/BrimbleMessage.h"
#include "analytics/publisher/BrimbleMessageInfo.h"

namespace Common::BrimbleAnalytics {

class BrimbleMessageToInfoConverter {
public:
    static std::vector<BrimbleMessageInfo> Convert(const std::vector<BrimbleMessage>& messages);
};

}  // namespace Common::BrimbleAnalytics
