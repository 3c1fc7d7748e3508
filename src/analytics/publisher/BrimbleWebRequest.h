/*
 * Declares the request builder shared by the sender and the liveops requests; each call starts its
 * own waiter, so several may be pending at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleHosts.h"
#include "analytics/publisher/BrimbleMessageDto.h"
#include "analytics/publisher/RequestSettingsDto.h"
#include "analytics/publisher/RequestWaiter.h"

namespace Common::BrimbleAnalytics {

// The collector's three POST requests, bodies as compact UTF-8 JSON.
class BrimbleWebRequest {
public:
    // The hosts are fixed from here on; a later change of the settings does not reach this object.
    BrimbleWebRequest(std::shared_ptr<platform::IWebTransport> transport, BrimbleHosts hosts);

    // None without a base URL.
    static std::optional<platform::WebTransfer> GetPostRequest(const std::string& url,
                                                               const nlohmann::ordered_json& requestObject);

    // The caller may drop the returned waiter, or keep it to call Dispose before the reply comes.
    std::shared_ptr<RequestWaiter> EchoPost(RequestWaiter::OnReceived onReceived,
                                            const BrimbleMessageDto& message);
    std::shared_ptr<RequestWaiter> NewUserPost(RequestWaiter::OnReceived onReceived,
                                               const RequestSettingsDto& requestSettings);
    // Takes no content and uses the TimeServer host, so it can fail for lack of a host while the
    // other two work.
    std::shared_ptr<RequestWaiter> Post(RequestWaiter::OnReceived onReceived);

private:
    std::shared_ptr<platform::IWebTransport> m_Transport;
    BrimbleHosts m_Hosts;
};

}  // namespace Common::BrimbleAnalytics
