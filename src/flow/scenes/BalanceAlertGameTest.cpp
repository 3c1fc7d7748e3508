#include <gtest/gtest.h>

#include <string>

#include "core/items/IItemsNameProcessor.h"
#include "core/loop/Calendar.h"
#include "core/money/Balance.h"
#include "core/payments/PaymentsList.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "shell/tasks/TasksQueue.h"

namespace ProjectUtils {
namespace {

// The whole game: a character who pays for a home and food without a job and has coins for
// less than three months is warned at the next month start, once the screen reports itself.
TEST(BalanceAlertGameTest, TooFewCoinsOpenTheBalanceWarningAtTheMonthStart) {
    platform::testing::TempFolder folder;
    Testing::SaveLife(folder.Path(), GameStatus::Active, "Robin");
    Testing::HeadlessGame game(folder.Path());
    ASSERT_TRUE(game.StartSavedLife()) << game.SceneName();
    di::Container& project = game.Game->GetContexts().Project();
    auto names = project.Resolve<GameCore::IItemsNameProcessor>();
    names->Activate("Accommodation1");
    names->Activate("Food1");
    const double expenses = project.Resolve<PaymentsSystem::PaymentsList>()->GetMonthlyExpenses().ToDouble();
    ASSERT_GT(expenses, 0.0);
    // After the month's settlement between one and a half and two and a half months are left.
    project.Resolve<GameCore::Balance>()->Set(BigNumber(2.5 * expenses));

    const std::string dialog = "Canvas/DialogLayer/PopUpLayer/BalanceAlertDialogPanel";
    for (int i = 0; i < 40 * 60 && !game.Find(dialog); ++i) {
        game.Tick();
    }
    ASSERT_NE(game.Find(dialog), nullptr)
        << "within a game month "
        << static_cast<unsigned>(project.Resolve<GameCore::Calendar>()->GetCurrentDate().day()) << " tasks "
        << project.Resolve<GameTasks::TasksQueue>()->Tasks().size() << " coins "
        << project.Resolve<GameCore::Balance>()->Value().ToDouble() << " exp " << expenses;
    game.Tick(30);
    game.Tap(dialog + "/Done");
    game.Tick(30);
    EXPECT_EQ(game.Find(dialog), nullptr);
}

}  // namespace
}  // namespace ProjectUtils
