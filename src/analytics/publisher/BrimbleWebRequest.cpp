/*
 * Builds the POST requests and starts a RequestWaiter for each. A method joins its host and path,
 * GetPostRequest makes the transfer, and an empty host travels through as no transfer, which the
 * waiter reports as a failure.
 */
#include "analytics/publisher/BrimbleWebRequest.h"

namespace Common::BrimbleAnalytics {

BrimbleWebRequest::BrimbleWebRequest(std::shared_ptr<platform::IWebTransport> transport, BrimbleHosts hosts)
    : m_Transport(std::move(transport)), m_Hosts(std::move(hosts)) {}

std::optional<platform::WebTransfer> BrimbleWebRequest::GetPostRequest(
    const std::string& url, const nlohmann::ordered_json& requestObject) {
    if (url.empty()) {
        return std::nullopt;
    }
    platform::WebTransfer transfer;
    transfer.Method = "POST";
    transfer.Url = url;
    // No indent, and non-ASCII characters stay as UTF-8. The replace handler puts U+FFFD in place
    // of invalid bytes, where the default handler would throw.
    transfer.Body = requestObject.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    transfer.ContentType = "application/json";
    return transfer;
}

namespace {

// An empty base must stay empty; a path on its own would pass the empty check in GetPostRequest.
std::string Join(const std::string& base, std::string_view path) {
    return base.empty() ? std::string() : base + std::string(path);
}

}  // namespace

std::shared_ptr<RequestWaiter> BrimbleWebRequest::EchoPost(RequestWaiter::OnReceived onReceived,
                                                           const BrimbleMessageDto& message) {
    // The message becomes JSON here through its to_json, so it need not outlive the call.
    return RequestWaiter::Start("EchoPost", m_Transport,
                                GetPostRequest(Join(m_Hosts.Collector, BrimbleHosts::EventPath), message),
                                std::move(onReceived));
}

std::shared_ptr<RequestWaiter> BrimbleWebRequest::NewUserPost(RequestWaiter::OnReceived onReceived,
                                                              const RequestSettingsDto& requestSettings) {
    return RequestWaiter::Start(
        "NewUserPost", m_Transport,
        GetPostRequest(Join(m_Hosts.Collector, BrimbleHosts::NewUserPath), requestSettings),
        std::move(onReceived));
}

std::shared_ptr<RequestWaiter> BrimbleWebRequest::Post(RequestWaiter::OnReceived onReceived) {
    // Goes to the time server, not the collector. The nullptr becomes JSON null, so the body is
    // the four characters "null" rather than empty.
    return RequestWaiter::Start("Post", m_Transport,
                                GetPostRequest(Join(m_Hosts.TimeServer, BrimbleHosts::TimePath), nullptr),
                                std::move(onReceived));
}

}  // namespace Common::BrimbleAnalytics
