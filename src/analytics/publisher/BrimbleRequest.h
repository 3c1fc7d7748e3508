#pragma once

#include <memory>

#include "analytics/publisher/BrimbleWebRequest.h"
#include "analytics/publisher/IBrimbleSender.h"

namespace Common::BrimbleAnalytics {

// One delivery of a message.
class BrimbleRequest {
public:
    BrimbleRequest(BrimbleMessageDto message, IBrimbleSender::OnSent onSent);

    void Send(BrimbleWebRequest& web);
    void OnReceived(const RequestResult& result);

private:
    BrimbleMessageDto m_Message;
    IBrimbleSender::OnSent m_OnSent;
    // Weak: the waiter's callback holds this request, and a transport that goes without answering
    // must free both.
    std::weak_ptr<RequestWaiter> m_Waiter;
};

}  // namespace Common::BrimbleAnalytics
