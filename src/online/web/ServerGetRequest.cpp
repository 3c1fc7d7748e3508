/*
 * Runs a single GET through the transport and reports it through an Operation that callers can
 * poll. SendTransfer drops the transfer in flight, stores the new operation, then sends; the
 * completion clears that state before passing the result on.
 */
#include "online/web/ServerGetRequest.h"

#include <chrono>
#include <stdexcept>

namespace ProjectUtils {

ServerGetRequest::ServerGetRequest(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                                   int timeoutInSeconds, const char* owner)
    : m_Transport(std::move(transport)), m_URL(std::move(url)), m_TimeoutInSeconds(timeoutInSeconds) {
    if (!m_Transport) {
        throw std::invalid_argument(std::string(owner) + ": the web transport is required");
    }
}

ServerGetRequest::~ServerGetRequest() {
    if (m_InFlight) {
        m_Transport->Cancel(*m_InFlight);
    }
}

std::shared_ptr<const ServerGetRequest::Operation> ServerGetRequest::SendTransfer(
    platform::ReplyReader reader, std::function<void(const platform::WebTransferResult&)> done) {
    auto operation = std::make_shared<Operation>();
    if (m_URL.empty()) {
        operation->m_Done = true;
        return operation;
    }
    if (m_InFlight) {
        // One request at a time: the newer one replaces the older.
        m_Transport->Cancel(*m_InFlight);
        // The replaced operation ends as done with its time-out flag still false, so a poller
        // can't take it for a time-out.
        m_Operation->m_Done = true;
    }
    platform::WebTransfer transfer;
    transfer.Method = "GET";
    transfer.Url = m_URL;
    if (m_TimeoutInSeconds > 0) {
        transfer.Timeout = std::chrono::seconds(m_TimeoutInSeconds);
    }
    transfer.ReadReply = std::move(reader);
    m_Operation = operation;
    m_InFlight = m_Transport->Send(
        std::move(transfer), [this, operation, done = std::move(done)](platform::WebTransferResult result) {
            // Both members are cleared before done runs, because done may send again: with
            // m_InFlight still set, that call would cancel a transfer that has already ended.
            m_InFlight.reset();
            m_Operation.reset();
            operation->m_Done = true;
            operation->m_TimedOut = result.TimedOut;
            done(result);
        });
    return operation;
}

}  // namespace ProjectUtils
