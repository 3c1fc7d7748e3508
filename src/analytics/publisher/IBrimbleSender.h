#pragma once

#include <functional>

#include "analytics/publisher/BrimbleMessageDto.h"
#include "analytics/publisher/SendBrimbleResult.h"

namespace Common::BrimbleAnalytics {

class IBrimbleSender {
public:
    using OnSent = std::function<void(const SendBrimbleResult&)>;

    virtual ~IBrimbleSender() = default;
    virtual void Send(const BrimbleMessageDto& chuck, OnSent onSent) = 0;
    // The least gap between two sends, in seconds.
    virtual void SetOptions(float timeBetweenSending) = 0;
};

}  // namespace Common::BrimbleAnalytics
