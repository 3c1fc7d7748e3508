/*
 * Sends one JSON request at a time through the transport and keeps the last request and response.
 * SendWith records the request, marks the sender busy and hands over the transfer; the body is
 * judged on the transfer's thread, and Complete then stores the result and calls the handler. The
 * busy flag lives in a shared State, which callbacks and wait objects hold weakly so that they can
 * outlast the sender.
 */
#include "util/web/WebRequestSender.h"

#include <any>
#include <chrono>

#include "util/web/WebReplyEnvelope.h"
#include "values/Assert.h"

namespace ProjectUtils {

WebRequestSender::WebRequestSender(std::shared_ptr<platform::IWebTransport> transport, int timeoutInSeconds)
    : m_Transport(std::move(transport)), m_TimeoutInSeconds(timeoutInSeconds) {
    DebugUtils::Assert::IsNotNull(m_Transport);
}

WebRequestSender::~WebRequestSender() {
    if (m_InFlight) {
        // The completion callback captures this, so it must not run once the sender is gone.
        m_Transport->Cancel(*m_InFlight);
    }
    m_State->Busy = false;
}

std::unique_ptr<WebRequestSender> WebRequestSender::Clone() const {
    return std::make_unique<WebRequestSender>(m_Transport, m_TimeoutInSeconds);
}

std::optional<engine::WaitWhile> WebRequestSender::SendWith(const std::string& url, const std::string& method,
                                                            std::optional<std::string> json,
                                                            int timeoutInSeconds, WebDataConverter converter,
                                                            ResponseHandler completionHandler) {
    // Refusing before any member is written keeps the running request's record and handler intact.
    if (IsBusy()) {
        if (completionHandler) {
            completionHandler(WebResponse::RequestSenderIsBusy);
        }
        return std::nullopt;
    }
    m_Request = WebRequest{url, json};
    m_Response = WebResponse::NoResponseReceived;

    platform::WebTransfer transfer;
    transfer.Method = method;
    transfer.Url = url;
    transfer.Body = std::move(json);
    transfer.ContentType = "application/json";
    // With a sender time-out of 7, a call passing 3 gets 3 and a call passing 0 or -1 gets 7.
    const int timeout = timeoutInSeconds > 0 ? timeoutInSeconds : m_TimeoutInSeconds;
    if (timeout > 0) {
        transfer.Timeout = std::chrono::seconds(timeout);
    }
    // The reply is judged on the transfer's thread: a large one costs no frame.
    transfer.ReadReply = [converter](const platform::WebTransferResult& reply) {
        return std::any(ToWebResponse(reply, converter));
    };

    m_ExpectingResponseDataType = std::move(converter);
    m_CompletionHandler = std::move(completionHandler);
    m_State->Busy = true;
    std::weak_ptr<State> state = m_State;
    m_InFlight = m_Transport->Send(std::move(transfer), [this, state](platform::WebTransferResult result) {
        // The sender cancels in its destructor; this is only a second guard.
        if (state.lock()) {
            Complete(result);
        }
    });

    std::weak_ptr<State> waited = m_State;
    // Busy belongs to the sender, not to one request, so a wait also covers a follow-up request
    // that the handler starts.
    return engine::WaitWhile{[waited] {
        auto alive = waited.lock();
        return alive && alive->Busy;
    }};
}

void WebRequestSender::Complete(const platform::WebTransferResult& result) {
    const auto* judged = std::any_cast<WebResponse>(&result.Reply);
    // Without a judgement in Reply, the body is read here with the stored converter.
    m_Response = judged != nullptr ? *judged : ToWebResponse(result, m_ExpectingResponseDataType);
    m_InFlight.reset();
    // The handler is moved out and Busy cleared before the call; otherwise a Send from inside the
    // handler would be refused or its new handler overwritten.
    ResponseHandler handler = std::move(m_CompletionHandler);
    m_CompletionHandler = nullptr;
    m_ExpectingResponseDataType = nullptr;
    m_State->Busy = false;
    if (handler) {
        // A copy: the handler may start the next request, which replaces Response.
        const WebResponse response = m_Response;
        handler(response);
    }
}

}  // namespace ProjectUtils
