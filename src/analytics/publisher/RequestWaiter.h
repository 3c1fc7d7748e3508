#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "analytics/publisher/RequestResult.h"
#include "platform/web/WebTransport.h"

namespace Common::BrimbleAnalytics {

// Starts one request and reports its outcome once, on the main thread: success is a reply with
// an HTTP status below 400.
class RequestWaiter : public std::enable_shared_from_this<RequestWaiter> {
public:
    using OnReceived = std::function<void(const RequestResult&)>;

    // No transfer (no host): the failure is reported at once, so that no caller waits for ever.
    static std::shared_ptr<RequestWaiter> Start(std::string_view operation,
                                                std::shared_ptr<platform::IWebTransport> transport,
                                                std::optional<platform::WebTransfer> transfer,
                                                OnReceived onReceived);

    // A later completion reports "already disposed".
    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

private:
    explicit RequestWaiter(OnReceived onReceived) : m_OnReceived(std::move(onReceived)) {}
    void Complete(const platform::WebTransferResult& result);

    OnReceived m_OnReceived;
    bool m_Disposed = false;
};

}  // namespace Common::BrimbleAnalytics
