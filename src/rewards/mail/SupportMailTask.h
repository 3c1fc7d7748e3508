#pragma once

#include <memory>
#include <string_view>

#include "rewards/mail/RewardHolder.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksLocation.h"

namespace SupportSystem {

// Offers the dialog "SupportReward" on the main screen whenever letters' rewards wait; it stays
// queued and comes back with the next rewards.
class SupportMailTask final : public GameTasks::ITask {
public:
    static constexpr std::string_view DialogName = "SupportReward";
    static constexpr std::string_view Location = GameTasks::TasksLocation::Main;

    SupportMailTask(std::shared_ptr<RewardHolder> rewardHolder,
                    std::shared_ptr<GameView::DialogManager> dialogs);

    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override {
        return location == Location && m_RewardHolder->HasReward();
    }
    void Start(std::string_view) override { m_DialogManager->Open(DialogName); }
    bool IsCompleted() override { return !m_DialogManager->IsOpened(); }
    bool DoNotRemove() const override { return true; }

private:
    std::shared_ptr<RewardHolder> m_RewardHolder;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace SupportSystem
