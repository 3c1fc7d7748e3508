/*
 * Passes each invitation event on to a list of handlers that HandlerList looks up once and keeps.
 */
#include "rewards/invite/InviteDispatcher.h"

namespace InviteSystem {

const std::vector<std::shared_ptr<IInviteHandler>>& InviteDispatcher::HandlerList() {
    // The flag, not the size of the list, marks the lookup as done, so an empty result is kept
    // too. Handlers bound after the first event are not seen.
    if (!m_Resolved && m_Resolve) {
        m_Handlers = m_Resolve();
        m_Resolved = true;
    }
    return m_Handlers;
}

void InviteDispatcher::OnInvitationSent() {
    for (const auto& handler : HandlerList()) {
        handler->OnInvitationSent();
    }
}

void InviteDispatcher::OnInvitationAccepted(const std::string& userID) {
    for (const auto& handler : HandlerList()) {
        handler->OnInvitationAccepted(userID);
    }
}

void InviteDispatcher::OnInvited(const std::string& senderID) {
    for (const auto& handler : HandlerList()) {
        handler->OnInvited(senderID);
    }
}

}  // namespace InviteSystem
