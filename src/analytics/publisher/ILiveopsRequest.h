#pragma once

#include <functional>

#include "analytics/publisher/RequestResult.h"
#include "analytics/publisher/RequestSettingsDto.h"

namespace Common::BrimbleAnalytics {

// Where the device's uuid and options come from.
class ILiveopsRequest {
public:
    using OnReceived = std::function<void(const RequestResult&)>;

    virtual ~ILiveopsRequest() = default;
    virtual void GetOptions(const RequestSettingsDto& requestSettingsDto, OnReceived onReceived) = 0;
};

}  // namespace Common::BrimbleAnalytics
