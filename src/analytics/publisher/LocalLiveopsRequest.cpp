/*
 * Hands over a fixed settings reply as JSON text, marked as a success.
 */
#include "analytics/publisher/LocalLiveopsRequest.h"

namespace Common::BrimbleAnalytics {

SettingsConfigDto LocalLiveopsRequest::Reply(const std::string& uuid) {
    return {uuid, ServerTime, {std::string()}, ClientConfigDto{4, 1, 2, 10000}};
}

// The callback runs before this returns, so the caller's state must be ready beforehand.
void LocalLiveopsRequest::GetOptions(const RequestSettingsDto& requestSettingsDto, OnReceived onReceived) {
    onReceived({nlohmann::ordered_json(Reply(m_Uuid)).dump(), true, {}});
}

}  // namespace Common::BrimbleAnalytics
