/*
 * Offers the dialog to the task runner as a readiness test, a start and a completion test. IsReady
 * compares the ladder's current day with the day that Start remembered, so one due day gives one
 * opening. The remembered day lives in memory alone and is dropped on a load or a restart.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/bonuses/daily/Progress.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace DailyBonusView {

// Opens the daily bonus dialog by itself on the main screen once per due day. The game does not
// bind it: the player opens the dialog from its button.
class DailyBonusDialogTask final : public GameTasks::ITask, public SaveSystem::IPostSaveHandler {
public:
    static constexpr std::string_view Location = "Main";
    static constexpr std::string_view DialogName = "DailyBonus";

    using Inject = di::Deps<GameView::DialogManager, DailyBonus::Progress>;
    DailyBonusDialogTask(std::shared_ptr<GameView::DialogManager> dialogs,
                         std::shared_ptr<DailyBonus::Progress> progress)
        : m_DialogManager(std::move(dialogs)), m_Progress(std::move(progress)) {}

    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override {
        return location == Location && m_Progress->CouldTakeReward() &&
               (!m_LastWatchedDay || *m_LastWatchedDay != m_Progress->GetCurrentDay());
    }
    // The day is noted when the dialog opens, not when the reward is taken, so a dialog closed
    // without collecting stays away until the day changes.
    void Start(std::string_view) override {
        m_LastWatchedDay = m_Progress->GetCurrentDay();
        m_DialogManager->Open(DialogName);
    }
    bool IsCompleted() override { return !m_DialogManager->IsOpened(); }
    bool DoNotRemove() const override { return true; }

    // The remembered day belongs to the state before the load; kept, it could silence the dialog
    // for a loaded ladder on the same day.
    void OnLoaded() override { m_LastWatchedDay.reset(); }
    void OnRestarted() override { m_LastWatchedDay.reset(); }

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<DailyBonus::Progress> m_Progress;
    std::optional<std::uint32_t> m_LastWatchedDay;
};

}  // namespace DailyBonusView
