/*
 * Passes the registration to the web request and keeps the waiter it returns.
 */
#include "analytics/publisher/ServerLiveopsRequest.h"

namespace Common::BrimbleAnalytics {

void ServerLiveopsRequest::GetOptions(const RequestSettingsDto& requestSettingsDto, OnReceived onReceived) {
    m_Waiter = m_Web->NewUserPost(std::move(onReceived), requestSettingsDto);
}

}  // namespace Common::BrimbleAnalytics
