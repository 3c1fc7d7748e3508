/*
 * Runs the bonus dialog from end to end: the task queue opens it, taps collect the reward, and a
 * recording consumer shows what was granted. The fixture uses the real installer and template with
 * fake clocks, so the bindings are exercised too. The test makes the bonus due by hand instead of
 * letting time pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/FakeClocks.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/notifications/Scheduler.h"
#include "rewards/notifications/rewarded/RewardedNotification.h"
#include "rewards/notifications/rewarded/RewardedNotificationDialog.h"
#include "rewards/notifications/rewarded/RewardedNotificationInstaller.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/tasks/testing/TaskDialogGame.h"
#include "util/time/testing/FakeServerTime.h"

namespace RewardedNotificationSystem {
namespace {

constexpr const char* Panel = "Screen/DialogLayer/RewardedNotificationDialogPanel";

// Stands in for the player's wallet and records each coin reward, so a double grant would show up
// as a second entry.
class CoinsConsumer final : public RewardSystem::RewardConsumerOf<RewardSystem::CoinsReward> {
public:
    std::vector<double> Granted;

protected:
    void Consume(const RewardSystem::CoinsReward& reward) override {
        Granted.push_back(reward.Value().ToDouble());
    }
};

// The return bonus's dialog with the game's dialogs and task queue.
class RewardedNotificationDialogGame : public GameView::Testing::TaskDialogGame {
public:
    RewardedNotificationDialogGame() {
        // Bound as an instance so that the test and the bonus read the same fake clock.
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Time);
        Container.Bind<PushNotifications::SchedulerHelper>().FromInstance(
            std::make_shared<PushNotifications::SchedulerHelper>(
                std::make_shared<platform::testing::FakeLocalClock>(1'800'000'000), std::chrono::hours(12)));
        Container.Bind<RewardSystem::RewardConsumer>().FromInstance(
            std::make_shared<RewardSystem::RewardConsumer>(
                std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{Coins}));
        // The factories need the server time, the helper and the reward consumer when they run, so
        // those are bound above, before anything is resolved.
        Container.Install<RewardedNotificationInstaller>();
        RewardedNotificationTemplates::Register(Engine->GetTemplates());
        // The cast reaches SetResourcesPath, which maps the name the task opens to the prefab
        // path; the template itself is registered just above.
        std::static_pointer_cast<GameView::DialogFactory>(
            Container.Resolve<GameView::DialogManager::IDialogFactory>())
            ->SetResourcesPath(State, RewardedNotificationTemplates::Dialogs);
        Queue->AddTask(Container.Resolve<GameTasks::ITask>());
    }

    // Time and Coins have initializers here, so they already exist when the constructor body binds
    // them.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Time =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000);
    std::shared_ptr<CoinsConsumer> Coins = std::make_shared<CoinsConsumer>();
};

TEST(RewardedNotificationDialogTest, TheDueBonusOpensOnEnteringAndItsButtonGrantsItOnce) {
    RewardedNotificationDialogGame game;
    game.Queue->StartNextTask("MainOnEnter");
    EXPECT_EQ(game.Find(Panel), nullptr) << "nothing due";

    // A single binding, so this is the very object the queued task and the activator look at.
    auto notification = game.Container.Resolve<RewardedNotification>();
    // Exactly now is enough, because Resume counts a fire time as reached when now equals it.
    notification->SetFireTime(game.Time->GetCurrentTime());
    notification->Resume();
    game.Queue->StartNextTask("MainOnEnter");
    // Gives the dialog frames to open before the panel is looked up.
    game.Tick(30);
    ASSERT_NE(game.Find(Panel), nullptr);
    EXPECT_EQ(game.Find(std::string(Panel) + "/Reward")->GetComponent<engine::widgets::Text>()->GetText(), "")
        << "no formatter bound";
    game.Tap(std::string(Panel) + "/Collect");
    // Finds the bonus already cleared by the first tap, so it must add nothing to Granted.
    game.Tap(std::string(Panel) + "/Collect");
    game.Tick(60);
    // One entry of 2000: with no income the two parts come to 10 x 0 + 10 x 0 = 0, and the minimum
    // takes over.
    EXPECT_EQ(game.Coins->Granted, std::vector<double>{2000.0});
    EXPECT_FALSE(game.Manager->IsOpened());
}

}  // namespace
}  // namespace RewardedNotificationSystem
