
/*
 * Checks when the finish-game processor opens its dialog, by flipping a fake completion flag
 * between calls and reading the names a fake dialog factory recorded. Each test builds the
 * processor itself, because the state of the game at that moment decides what counts as a change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "shell/navigation/FinishGameDialogItemsProcessor.h"
#include "shell/tasks/TasksQueue.h"

namespace GameView {
namespace {

class FakeCoreInfo final : public GameCore::ICoreInfo {
public:
    bool IsGameCompleted() const override { return Completed; }
    bool Completed = false;
};

class FakeMetaInfo final : public IMetaQuestsInfo {
public:
    bool IsCompleted() const override { return Completed; }
    bool Completed = false;
};

class FinishGameDialogTest : public ::testing::Test {
protected:
    // Core is shared with the processor, so a test can change Completed after this call and the
    // processor sees it. A null meta is the game without the rocket.
    FinishGameDialogItemsProcessor Make(std::shared_ptr<IMetaQuestsInfo> meta = nullptr) {
        return FinishGameDialogItemsProcessor(Dialogs, Core, meta);
    }

    // Declared ahead of Dialogs, whose initializer passes Factory on: members initialize in
    // declaration order, so swapping the two would read a pointer not yet constructed.
    std::shared_ptr<GameView::Testing::DialogNames> Factory =
        std::make_shared<GameView::Testing::DialogNames>();
    std::shared_ptr<GameTasks::TaskDialogManager> Dialogs = std::make_shared<GameTasks::TaskDialogManager>(
        std::make_shared<DialogManager>(std::make_shared<GameView::Testing::IdlePresenter>(), Factory),
        std::make_shared<GameTasks::TasksQueue>());
    std::shared_ptr<FakeCoreInfo> Core = std::make_shared<FakeCoreInfo>();
};

TEST_F(FinishGameDialogTest, OpensOnceWhenAJobCompletesTheCoreGame) {
    auto processor = Make();
    EXPECT_EQ(processor.Category(), "Job");
    processor.Activate(nullptr);
    EXPECT_TRUE(Factory->Opened.empty());
    Core->Completed = true;
    processor.Activate(nullptr);
    EXPECT_EQ(Factory->Opened, std::vector<std::string>{"FinishGame"});
    // Already completed: later jobs ask nothing.
    processor.Activate(nullptr);
    processor.Deactivate(nullptr);
    processor.Restore(nullptr);
    EXPECT_EQ(Factory->Opened.size(), 1u);
}

TEST_F(FinishGameDialogTest, NothingWhenCompletedBeforeOrTheRocketIsDone) {
    // Completed when built (a loaded game): no change to report.
    Core->Completed = true;
    auto loaded = Make();
    loaded.Activate(nullptr);
    EXPECT_TRUE(Factory->Opened.empty());

    // The rocket is finished.
    Core->Completed = false;
    auto meta = std::make_shared<FakeMetaInfo>();
    meta->Completed = true;
    // Built while the core game is not completed, so the switch to true below is a real change and
    // only the finished rocket holds the dialog back.
    auto rocketDone = Make(meta);
    Core->Completed = true;
    rocketDone.Activate(nullptr);
    EXPECT_TRUE(Factory->Opened.empty());
}

}  // namespace
}  // namespace GameView
