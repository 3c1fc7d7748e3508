#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/invite/IInviteHandler.h"

namespace InviteSystem {

// Tells every invite handler, in binding order. The handlers are found at the first call, so a
// handler may itself need the dispatcher.
class InviteDispatcher {
public:
    using Handlers = std::function<std::vector<std::shared_ptr<IInviteHandler>>()>;

    explicit InviteDispatcher(Handlers handlers) : m_Resolve(std::move(handlers)) {}

    void OnInvitationSent();
    void OnInvitationAccepted(const std::string& userID);
    void OnInvited(const std::string& senderID);

private:
    const std::vector<std::shared_ptr<IInviteHandler>>& HandlerList();

    Handlers m_Resolve;
    std::vector<std::shared_ptr<IInviteHandler>> m_Handlers;
    bool m_Resolved = false;
};

}  // namespace InviteSystem
