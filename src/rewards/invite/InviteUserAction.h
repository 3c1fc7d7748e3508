#pragma once

#include <functional>
#include <memory>

#include "online/server/PlayerInfo.h"
#include "platform/share/IShareManager.h"
#include "rewards/invite/IInviteGenerator.h"
#include "rewards/invite/InviteDispatcher.h"
#include "shell/scene/loading/ILoadIndicator.h"

namespace InviteSystem {

// Shares an invitation link for the player's user id; one at a time. The load indicator shows
// while it runs, and every way it ends hides it and completes.
class InviteUserAction {
public:
    using Completion = std::function<void(bool invited)>;

    InviteUserAction(std::shared_ptr<SupportSystem::PlayerInfo> player,
                     std::shared_ptr<IInviteGenerator> generator,
                     std::shared_ptr<platform::IShareManager> share,
                     std::shared_ptr<GameView::ILoadIndicator> indicator,
                     std::shared_ptr<InviteDispatcher> dispatcher);

    void Invite(Completion completion);
    bool IsBusy() const { return m_IsBusy; }

private:
    void Finish(bool result);

    std::shared_ptr<SupportSystem::PlayerInfo> m_PlayerInfo;
    std::shared_ptr<IInviteGenerator> m_Generator;
    std::shared_ptr<platform::IShareManager> m_ShareManager;
    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
    std::shared_ptr<InviteDispatcher> m_Dispatcher;
    Completion m_CompletionHandler;
    bool m_IsBusy = false;
};

}  // namespace InviteSystem
