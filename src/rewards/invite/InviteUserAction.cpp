/*
 * Runs one invitation at a time: Invite takes the busy flag, asks the generator for a link and
 * hands it to the share manager, and each of its outcomes ends in Finish. Finish frees the action,
 * hides the indicator, announces a successful share and then completes.
 */
#include "rewards/invite/InviteUserAction.h"

#include "values/Assert.h"

namespace InviteSystem {

InviteUserAction::InviteUserAction(std::shared_ptr<SupportSystem::PlayerInfo> player,
                                   std::shared_ptr<IInviteGenerator> generator,
                                   std::shared_ptr<platform::IShareManager> share,
                                   std::shared_ptr<GameView::ILoadIndicator> indicator,
                                   std::shared_ptr<InviteDispatcher> dispatcher)
    : m_PlayerInfo(std::move(player)),
      m_Generator(std::move(generator)),
      m_ShareManager(std::move(share)),
      m_LoadIndicator(std::move(indicator)),
      m_Dispatcher(std::move(dispatcher)) {
    // The indicator and the dispatcher are not asserted, as both may be null and are checked
    // before use.
    DebugUtils::Assert::IsNotNull(m_PlayerInfo);
    DebugUtils::Assert::IsNotNull(m_Generator);
    DebugUtils::Assert::IsNotNull(m_ShareManager);
}

void InviteUserAction::Invite(Completion completion) {
    if (m_IsBusy) {
        if (completion) {
            completion(false);
        }
        return;
    }
    m_IsBusy = true;
    m_CompletionHandler = std::move(completion);
    if (m_LoadIndicator) {
        m_LoadIndicator->Show(false);
    }
    if (!m_PlayerInfo->IsConnected) {
        Finish(false);
        return;
    }
    // The callbacks hold a plain this, so the action must outlive a pending link or share.
    m_Generator->GenerateInvite(m_PlayerInfo->UserID, [this](const std::string& url) {
        if (url.empty()) {
            Finish(false);
            return;
        }
        // The share's own answer decides: a refusal is no invitation sent.
        m_ShareManager->ShareURL(url, [this](bool shared) { Finish(shared); });
    });
}

void InviteUserAction::Finish(bool result) {
    if (!m_IsBusy) {
        return;  // a share that answers twice
    }
    m_IsBusy = false;
    if (m_LoadIndicator) {
        m_LoadIndicator->Hide();
    }
    if (result && m_Dispatcher) {
        m_Dispatcher->OnInvitationSent();
    }
    // The handler is moved out and the busy flag already cleared, so a completion may call Invite
    // again without losing its new handler.
    Completion completion = std::move(m_CompletionHandler);
    m_CompletionHandler = nullptr;
    if (completion) {
        completion(result);
    }
}

}  // namespace InviteSystem
