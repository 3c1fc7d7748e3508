#pragma once

#include <memory>
#include <string_view>

#include "rewards/invite/InvitesManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace InviteSystem {

// Offers "InviteReward" when the main screen is entered and friends wait for their reward; it
// stays queued, so an unclaimed reward comes back at the next entry.
class InviteTask final : public GameTasks::ITask {
public:
    static constexpr std::string_view DialogName = "InviteReward";
    static constexpr std::string_view Location = "MainOnEnter";

    InviteTask(std::shared_ptr<InvitesManager> invites, std::shared_ptr<GameView::DialogManager> dialogs)
        : m_InvitesManager(std::move(invites)), m_DialogManager(std::move(dialogs)) {}

    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override {
        return location == Location && m_InvitesManager->HasReward();
    }
    void Start(std::string_view) override { m_DialogManager->Open(DialogName); }
    bool IsCompleted() override { return !m_DialogManager->IsOpened(); }
    bool DoNotRemove() const override { return true; }

private:
    std::shared_ptr<InvitesManager> m_InvitesManager;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace InviteSystem
