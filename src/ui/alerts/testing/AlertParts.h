/*
 * Bundles what a test needs to run a warning component: a settable alert level, a real tasks
 * queue, a dialog manager and a calendar. A test sets the day, lets the component queue its tasks
 * and compares the result of Queued with the expected strings.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/Calendar.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/DialogTask.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/alerts/testing/FakeAlertLevel.h"
#include "ui/alerts/testing/NoDialogs.h"

namespace GameView::Testing {

// What a warning component queues into, and a calendar to feed it days.
struct AlertParts {
    std::shared_ptr<FakeAlertLevel> Level = std::make_shared<FakeAlertLevel>();
    std::shared_ptr<GameTasks::TasksQueue> Queue = std::make_shared<GameTasks::TasksQueue>();
    // The factory behind this manager returns null, so no dialog object is built.
    std::shared_ptr<DialogManager> Dialogs = std::make_shared<DialogManager>(
        std::make_shared<DefaultDialogPresenter>(std::make_shared<DialogEventsDispatcher>()),
        std::make_shared<NoDialogs>());
    GameCore::Calendar Calendar;

    AlertParts() { SetDay(1); }

    void SetDay(unsigned day) {
        using namespace std::chrono;
        // The parameter hides the chrono type of the same name, hence the full qualification. May
        // has 31 days, so 1 to 31 are valid.
        const GameCore::GameDate date{year{2024}, month{5}, std::chrono::day{day}};
        Calendar.Set(date, date);
    }

    // The names of the queued dialog tasks, in queue order.
    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const auto& task : *Queue) {
            auto dialog = std::dynamic_pointer_cast<GameTasks::DialogTask>(task);
            // A dialog "A" of priority 5 reads "A:5"; a task of another kind keeps its place as
            // "?".
            names.push_back(dialog ? dialog->DialogName() + ":" + std::to_string(dialog->Priority()) : "?");
        }
        return names;
    }
};

}  // namespace GameView::Testing
