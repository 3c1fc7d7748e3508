/*
 * Lets a message through when enough time has passed since the last accepted one and otherwise
 * hands it straight back as failed.
 */
#include "analytics/publisher/BrimbleSender.h"

#include "analytics/publisher/BrimbleRequest.h"
#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

BrimbleSender::BrimbleSender(std::shared_ptr<BrimbleWebRequest> web,
                             std::shared_ptr<const platform::IRealClock> clock, float timeBetweenSending)
    : m_Web(std::move(web)), m_Clock(std::move(clock)), m_TimeBetweenSending(timeBetweenSending) {}

void BrimbleSender::Send(const BrimbleMessageDto& chuck, OnSent onSent) {
    const double now = m_Clock->Now();
    // Strictly more than the gap: with a gap of 1 and a last send at 10, a send at 11 is refused.
    if (now - m_LastSendTime > m_TimeBetweenSending) {
        // Set before the outcome is known, so a failed delivery also starts a new gap.
        m_LastSendTime = now;
        engine::Log::Info("send events to server");
        BrimbleRequest(chuck, std::move(onSent)).Send(*m_Web);
        return;
    }
    engine::Log::Error("too early send");
    onSent({false, chuck});
}

void BrimbleSender::SetOptions(float timeBetweenSending) {
    m_TimeBetweenSending = timeBetweenSending;
}

void StubBrimbleSender::Send(const BrimbleMessageDto& chuck, OnSent onSent) {
    engine::Log::Info("send events to server");
    onSent({false, chuck});
}

}  // namespace Common::BrimbleAnalytics
