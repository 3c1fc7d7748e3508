/*
 * Declares the registration request, which posts the device's settings through the shared web
 * request and gives the reply to the caller's callback.
 */
#pragma once

#include <memory>

#include "analytics/publisher/BrimbleWebRequest.h"
#include "analytics/publisher/ILiveopsRequest.h"

namespace Common::BrimbleAnalytics {

// The registration with the collector.
class ServerLiveopsRequest final : public ILiveopsRequest {
public:
    explicit ServerLiveopsRequest(std::shared_ptr<BrimbleWebRequest> web) : m_Web(std::move(web)) {}
    void GetOptions(const RequestSettingsDto& requestSettingsDto, OnReceived onReceived) override;

private:
    std::shared_ptr<BrimbleWebRequest> m_Web;
    // The latest request's waiter; another GetOptions replaces it without disposing it.
    std::shared_ptr<RequestWaiter> m_Waiter;
};

}  // namespace Common::BrimbleAnalytics
