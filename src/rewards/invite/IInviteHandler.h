#pragma once

#include <string>

namespace InviteSystem {

class IInviteHandler {
public:
    virtual ~IInviteHandler() = default;
    // This player shared an invitation.
    virtual void OnInvitationSent() = 0;
    // A friend was counted.
    virtual void OnInvitationAccepted(const std::string& userID) = 0;
    // This player learned who invited them.
    virtual void OnInvited(const std::string& senderID) = 0;
};

}  // namespace InviteSystem
