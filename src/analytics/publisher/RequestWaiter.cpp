/*
 * Runs one web request and turns its outcome into a single callback. Start hands the transfer to
 * the transport, whose completion leads to Complete, and that sorts the result into disposed,
 * failed or successful.
 */
#include "analytics/publisher/RequestWaiter.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace Common::BrimbleAnalytics {
namespace {

// Called for failures alone, so a Completed transfer here is one whose HTTP status was 400 or
// more.
std::string_view OutcomeName(const platform::WebTransferResult& result) {
    switch (result.Outcome) {
        case platform::WebTransferOutcome::Completed:
            return "ProtocolError";
        case platform::WebTransferOutcome::ConnectionError:
            return "ConnectionError";
        case platform::WebTransferOutcome::Failed:
            break;
    }
    return "DataProcessingError";
}

}  // namespace

std::shared_ptr<RequestWaiter> RequestWaiter::Start(std::string_view operation,
                                                    std::shared_ptr<platform::IWebTransport> transport,
                                                    std::optional<platform::WebTransfer> transfer,
                                                    OnReceived onReceived) {
    // The constructor is private, which rules out make_shared.
    auto waiter = std::shared_ptr<RequestWaiter>(new RequestWaiter(std::move(onReceived)));
    if (!transfer || !transport) {
        const std::string error = fmt::format("no answer can come: the {} request has no address", operation);
        engine::Log::Error(error);
        // This runs before Start returns, so the callback cannot count on the caller having stored
        // the waiter yet.
        waiter->m_OnReceived({{}, false, error});
        return waiter;
    }
    // The captured pointer keeps the waiter alive until the transport drops the callback, even if
    // the caller discards it.
    transport->Send(std::move(*transfer),
                    [waiter](platform::WebTransferResult result) { waiter->Complete(result); });
    return waiter;
}

void RequestWaiter::Dispose() {
    m_Disposed = true;
}

void RequestWaiter::Complete(const platform::WebTransferResult& result) {
    // Dispose does not cancel the transfer; even a good reply is then reported as a failure.
    if (m_Disposed) {
        m_OnReceived({{}, false, "already disposed"});
        return;
    }
    const bool success = result.Outcome == platform::WebTransferOutcome::Completed && result.HttpStatus < 400;
    if (!success) {
        const std::string error = result.Outcome == platform::WebTransferOutcome::Completed
                                      ? fmt::format("HTTP/1.1 {}", result.HttpStatus)
                                      : result.Error;
        engine::Log::Error(fmt::format("request result: {} + error: {}", OutcomeName(result), error));
        m_OnReceived({{}, false, error});
        return;
    }
    m_OnReceived({result.Body, true, {}});
}

}  // namespace Common::BrimbleAnalytics
