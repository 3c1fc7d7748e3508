/*
 * Tells the game server who invited this player. Start waits for a connection and a free sender,
 * drops a referrer that is the player, then notifies; OnInvited records a first referrer and
 * notifies at once if ready. The result is kept in the shared ReferrerInfo, whose notified flag
 * prevents another request.
 */
#include "rewards/invite/ReferrerHandler.h"

#include "values/Assert.h"

namespace InviteSystem {

ReferrerHandler::ReferrerHandler(std::shared_ptr<SupportSystem::PlayerInfo> player, std::string deviceID,
                                 std::shared_ptr<ReferrerInfo> referrer,
                                 std::unique_ptr<SupportSystem::RequestSender> sender)
    : m_PlayerInfo(std::move(player)),
      m_DeviceID(std::move(deviceID)),
      m_ReferrerInfo(std::move(referrer)),
      m_RequestSender(std::move(sender)) {
    DebugUtils::Assert::IsNotNull(m_PlayerInfo);
    DebugUtils::Assert::IsNotNull(m_ReferrerInfo);
    DebugUtils::Assert::IsNotNull(m_RequestSender);
}

engine::Routine ReferrerHandler::Start() {
    co_yield engine::WaitUntil{[this] { return IsReady(); }};
    DropSelfReferrer();
    NotifyIfDue();
}

void ReferrerHandler::DropSelfReferrer() {
    if (m_ReferrerInfo->HasReferrer() && m_ReferrerInfo->ReferrerID == m_PlayerInfo->UserID) {
        m_ReferrerInfo->Reset({}, false);
    }
}

void ReferrerHandler::NotifyIfDue() {
    if (!m_ReferrerInfo->HasReferrer() || m_ReferrerInfo->IsReferrerNotified || m_DeviceID.empty()) {
        return;
    }
    m_ReferrerInfo->OnReferrerNotificationStarted();
    // The answer may come after this handler is gone. The weak pointer expires with m_Alive, and
    // the callback returns before it touches a member.
    std::weak_ptr<bool> alive = m_Alive;
    m_RequestSender->NotifyReferrer(
        m_DeviceID, m_ReferrerInfo->ReferrerID, [this, alive](const SupportSystem::Response& response) {
            if (!alive.lock()) {
                return;
            }
            // Only 0 counts here: the server answers a referral so.
            if (response.Status == 0) {
                m_ReferrerInfo->OnReferrerNotified();
            } else {
                m_ReferrerInfo->OnReferrerNotificationFailed(response.Error.value_or(""));
            }
        });
}

void ReferrerHandler::OnInvited(const std::string& senderID) {
    if (m_ReferrerInfo->HasReferrer() || senderID.empty() || senderID == m_PlayerInfo->UserID) {
        return;
    }
    // Stored even when not ready, so that a later Start can still send it.
    m_ReferrerInfo->Reset(senderID, false);
    if (IsReady()) {
        NotifyIfDue();
    }
}

}  // namespace InviteSystem
