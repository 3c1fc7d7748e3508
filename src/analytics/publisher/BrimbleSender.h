#pragma once

#include <memory>

#include "analytics/publisher/BrimbleWebRequest.h"
#include "analytics/publisher/IBrimbleSender.h"
#include "platform/Clocks.h"

namespace Common::BrimbleAnalytics {

// Delivers a message unless the last send was too recent; keeps no queue. The clock counts the
// seconds since the application started.
class BrimbleSender final : public IBrimbleSender {
public:
    BrimbleSender(std::shared_ptr<BrimbleWebRequest> web, std::shared_ptr<const platform::IRealClock> clock,
                  float timeBetweenSending = 1.0f);

    void Send(const BrimbleMessageDto& chuck, OnSent onSent) override;
    void SetOptions(float timeBetweenSending) override;

private:
    std::shared_ptr<BrimbleWebRequest> m_Web;
    std::shared_ptr<const platform::IRealClock> m_Clock;
    float m_TimeBetweenSending;
    double m_LastSendTime = 0;
};

// Sends nothing and reports a failure at once.
class StubBrimbleSender final : public IBrimbleSender {
public:
    explicit StubBrimbleSender(float value = 1.0f) {}
    void Send(const BrimbleMessageDto& chuck, OnSent onSent) override;
    void SetOptions(float timeBetweenSending) override {}
};

}  // namespace Common::BrimbleAnalytics
