#pragma once

#include "analytics/publisher/BrimbleMessageDto.h"

namespace Common::BrimbleAnalytics {

// A delivery's outcome with the message it carried.
struct SendBrimbleResult {
    bool IsSuccess = false;
    BrimbleMessageDto Message;
};

}  // namespace Common::BrimbleAnalytics
