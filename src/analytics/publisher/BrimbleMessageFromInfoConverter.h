#pragma once

#include <vector>

#include "analytics/publisher/BrimbleMessage.h"
#include "analytics/publisher/BrimbleMessageInfo.h"

namespace Common::BrimbleAnalytics {

// Hashes are copied, not recomputed.
class BrimbleMessageFromInfoConverter {
public:
    static std::vector<BrimbleMessage> Convert(const std::vector<BrimbleMessageInfo>& infos);
};

}  // namespace Common::BrimbleAnalytics
