/*
 * Delivers one message, then logs an error if there is one and hands the result to the callback.
 */
#include "analytics/publisher/BrimbleRequest.h"

#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

BrimbleRequest::BrimbleRequest(BrimbleMessageDto message, IBrimbleSender::OnSent onSent)
    : m_Message(std::move(message)), m_OnSent(std::move(onSent)) {}

// Moves this object's content into shared state, so a request can be sent once.
void BrimbleRequest::Send(BrimbleWebRequest& web) {
    // The transport's pending reply holds the waiter, which keeps this request's state alive.
    auto self = std::make_shared<BrimbleRequest>(std::move(*this));
    // Without a host the callback runs before EchoPost returns, so OnReceived must not rely on
    // m_Waiter being set.
    self->m_Waiter =
        web.EchoPost([self](const RequestResult& result) { self->OnReceived(result); }, self->m_Message);
}

void BrimbleRequest::OnReceived(const RequestResult& result) {
    m_Waiter.reset();
    if (!result.IsSucess) {
        engine::Log::Error(result.Error);
    }
    if (m_OnSent) {
        auto onSent = std::move(m_OnSent);
        onSent({result.IsSucess, m_Message});
    }
}

}  // namespace Common::BrimbleAnalytics
