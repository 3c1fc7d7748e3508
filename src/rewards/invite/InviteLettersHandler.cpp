/*
 * Turns a matching mail letter into a counted friend and then announces that friend to the invite
 * handlers.
 */
#include "rewards/invite/InviteLettersHandler.h"

namespace InviteSystem {

InviteLettersHandler::InviteLettersHandler(std::shared_ptr<InvitesManager> invites,
                                           std::shared_ptr<InviteDispatcher> dispatcher, std::string deviceID)
    : m_InvitesManager(std::move(invites)),
      m_Dispatcher(std::move(dispatcher)),
      m_DeviceID(std::move(deviceID)) {}

void InviteLettersHandler::OnLetter(const SupportSystem::Letter& letter) {
    if (letter.Title != LetterTitle || !letter.Sender || letter.Sender->empty()) {
        return;
    }
    const std::string& sender = *letter.Sender;
    // The device check comes first, so this device's own letter never reaches ReportInvite. The
    // handlers are told only after ReportInvite has accepted the sender.
    if (sender != m_DeviceID && m_InvitesManager->ReportInvite(sender)) {
        m_Dispatcher->OnInvitationAccepted(sender);
    }
}

}  // namespace InviteSystem
