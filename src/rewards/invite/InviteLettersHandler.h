#pragma once

#include <memory>
#include <string_view>

#include "platform/DeviceInfo.h"
#include "rewards/invite/InviteDispatcher.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/mail/ILettersHandler.h"

namespace InviteSystem {

// Counts a friend from a mail letter "InvitationReply" whose sender is the friend; letters from
// this device and repeated senders count nothing.
class InviteLettersHandler final : public SupportSystem::ILettersHandler {
public:
    static constexpr std::string_view LetterTitle = "InvitationReply";

    InviteLettersHandler(std::shared_ptr<InvitesManager> invites,
                         std::shared_ptr<InviteDispatcher> dispatcher, std::string deviceID);

    void OnLetter(const SupportSystem::Letter& letter) override;

private:
    std::shared_ptr<InvitesManager> m_InvitesManager;
    std::shared_ptr<InviteDispatcher> m_Dispatcher;
    std::string m_DeviceID;
};

}  // namespace InviteSystem
