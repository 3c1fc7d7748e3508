#pragma once

#include <memory>
#include <string>

#include "frame/session/ISessionTask.h"
#include "online/server/PlayerInfo.h"
#include "online/server/RequestSender.h"
#include "rewards/invite/IInviteHandler.h"
#include "rewards/invite/ReferrerInfo.h"

namespace InviteSystem {

// Tells the game server once who invited this player, so that it writes them a letter; tried at
// the start and at every resume until it has succeeded.
class ReferrerHandler final : public ProjectUtils::ISessionTask, public IInviteHandler {
public:
    ReferrerHandler(std::shared_ptr<SupportSystem::PlayerInfo> player, std::string deviceID,
                    std::shared_ptr<ReferrerInfo> referrer,
                    std::unique_ptr<SupportSystem::RequestSender> sender);

    bool ShouldRestartOnResume() const override { return true; }
    engine::Routine Start() override;

    void OnInvitationSent() override {}
    void OnInvitationAccepted(const std::string&) override {}
    void OnInvited(const std::string& senderID) override;

private:
    bool IsReady() const { return m_PlayerInfo->IsConnected && !m_RequestSender->IsBusy(); }
    void DropSelfReferrer();
    void NotifyIfDue();

    std::shared_ptr<SupportSystem::PlayerInfo> m_PlayerInfo;
    std::string m_DeviceID;
    std::shared_ptr<ReferrerInfo> m_ReferrerInfo;
    std::unique_ptr<SupportSystem::RequestSender> m_RequestSender;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace InviteSystem
