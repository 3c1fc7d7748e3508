/*
 * Drives real quests, with the real countdown timer and worker, against fakes for the clock,
 * stars, panel and parts. The tests act through the panel's notices or the quest's own methods,
 * then move time with Seconds and compare the record, the recorded events and each part's journal.
 * Both quests share one record, timer, panel and purse, so what one test step leaves there is seen
 * by the next.
 */
#include "meta/quests/Quest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "frame/Worker.h"
#include "meta/activators/ActivatorsController.h"
#include "meta/model/GradesList.h"
#include "meta/model/MetaData.h"
#include "meta/quests/MetaSpeedUpInfo.h"
#include "meta/testing/RocketFakes.h"
#include "platform/testing/LogCapture.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace Meta::RocketLogic {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Lines = std::vector<std::string>;

const ServerCooldown::DateTime Noon = ServerCooldown::DateTime(std::chrono::seconds(1'709'294'400));

// Two quests on one rocket, a driven server clock and the frames that run the countdown.
class QuestTest : public ::testing::Test {
protected:
    QuestTest() {
        engine.GetScenes().Register("Meta", [](engine::Scene&) {});
        engine.GetScenes().Load("Meta");
        worker = ProjectUtils::Worker::Create(engine);
        Timer = std::make_shared<ServerCooldown::RealtimeCooldown>(server, worker);
        // Body1 costs 5 stars and cools for ten minutes, Body2 costs 8 and cools for an hour,
        // Fuel1 costs 3 and does not cool. The starting 20 stars cover all three, with 4 left.
        Grades->Grades = {
            {"Body1", "body_1", 5, 10min}, {"Body2", "body_2", 8, 1h}, {"Fuel1", "fuel_1", 3, 0s}};
        const QuestList quests{{{"Body", {"Body1", "Body2"}, {}}, {"FuelTank", {"Fuel1"}, {"Body"}}}};
        Data->Assign(MetaData::CreateFresh(quests));
        Body = Make(0, {Grades->Grades[0], Grades->Grades[1]});
        Fuel = Make(1, {Grades->Grades[2]});
        // Only Body reports into the event list; what Fuel does is read from its part and the
        // record.
        Body->OnFirstBuy().Add([this] { events.push_back("first buy"); });
        Body->OnFinishSetGrade().Add(
            [this](Quest* quest) { events.push_back("set " + quest->SelectedGrade()); });
        Body->OnServerTimeDisconnect().Add([this] { events.push_back("no time"); });
        Body->OnActivationChange().Add(
            [this](IActivatorsBlocker*, bool active) { events.push_back(active ? "blocks" : "free"); });
    }

    // The item index picks both the quest's key and its part. There is no dispatcher, which the
    // quest has to tolerate. Called again for the same item, it gives a new quest over the same
    // record, as when a saved game is resumed.
    std::unique_ptr<Quest> Make(std::size_t item, std::vector<GradeConfig> questGrades) {
        QuestInfo info{server,
                       Timer,
                       Currency,
                       nullptr,
                       item == 0 ? BodyPart : FuelPart,
                       std::move(questGrades),
                       Data,
                       Data->GradableItems[item].Key,
                       Panel,
                       [this] { ++StoreOpened; },
                       worker};
        return std::make_unique<Quest>(std::move(info));
    }

    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so the countdown sees the new time in that
            // same frame.
            server->Advance(1s);
            engine.Tick(1.0f);
        }
    }
    // Empties the list as it returns it, so each check sees just the events since the last one.
    Lines Take() { return std::exchange(events, {}); }
    const GradeData& Grade(std::size_t item, std::size_t grade) const {
        return Data->GradableItems[item].Grades[grade];
    }

    platform::testing::LogCapture log;
    engine::Engine engine;
    std::shared_ptr<ServerCooldown::testing::FakeServerTime> server =
        std::make_shared<ServerCooldown::testing::FakeServerTime>(Noon);
    std::shared_ptr<ProjectUtils::Worker> worker;
    std::shared_ptr<ServerCooldown::RealtimeCooldown> Timer;
    std::shared_ptr<GradesList> Grades = std::make_shared<GradesList>();
    std::shared_ptr<MetaData> Data = std::make_shared<MetaData>();
    std::shared_ptr<FakeCurrency> Currency = std::make_shared<FakeCurrency>(20);
    std::shared_ptr<FakeVisualisator> BodyPart = std::make_shared<FakeVisualisator>();
    std::shared_ptr<FakeVisualisator> FuelPart = std::make_shared<FakeVisualisator>();
    std::shared_ptr<FakeSelectPanel> Panel = std::make_shared<FakeSelectPanel>();
    int StoreOpened = 0;
    Lines events;
    // Declared last and so destroyed first, while the engine and the event list their listeners
    // write to still exist.
    std::unique_ptr<Quest> Body;
    std::unique_ptr<Quest> Fuel;
};

TEST_F(QuestTest, AGradeBoughtWithStarsCoolsOnServerTimeAndIsSet) {
    Body->ShowSelectPanel();
    ASSERT_TRUE(Panel->IsShown);
    EXPECT_EQ(Panel->Highlighted, "Body1");
    ASSERT_EQ(Panel->Shown.size(), 2u);
    EXPECT_EQ(Panel->Shown[1].Cooldown, 0s) << "only the fuel tank shows its cooldowns";
    EXPECT_FALSE(Panel->Shown[1].IsBought);

    // Keeps the part from completing until FinishAnimation, to separate the purchase from the
    // start of the cooldown.
    BodyPart->HoldAnimation = true;
    Panel->Agree.Raise("Body1");
    EXPECT_EQ(Currency->Stars, 15);
    EXPECT_TRUE(Grade(0, 0).IsBought);
    EXPECT_EQ(Data->GradableItems[0].SelectedGrade, "Body1");
    EXPECT_FALSE(Panel->IsShown);
    // The first buy is told once the part has been asked to show the grade, without waiting for
    // its animation.
    EXPECT_EQ(Take(), (Lines{"blocks", "first buy"}));
    EXPECT_FALSE(Timer->IsTimerRunning()) << "the cooldown waits for the build animation";
    BodyPart->FinishAnimation();
    EXPECT_TRUE(Timer->IsTimerRunning());
    EXPECT_EQ(Grade(0, 0).StartTime, Noon);
    // 599 of the 600 seconds pass, which leaves one.
    Seconds(9 * 60 + 59);
    EXPECT_FALSE(Grade(0, 0).IsSetted);
    EXPECT_EQ(BodyPart->Left, 1s);
    Seconds(2);
    EXPECT_TRUE(Grade(0, 0).IsSetted) << "the countdown completes at the poll after its last tick";
    EXPECT_TRUE(Body->IsCompleted());
    EXPECT_EQ(Take(), (Lines{"set Body1", "free"}));
    // The first grade is the one shown with the build animation.
    EXPECT_EQ(BodyPart->Journal, (Lines{"set Body1 built", "cooldown", "stop"}));
}

TEST_F(QuestTest, AVideoShortensTheCooldownTicketsEndItAndWhatTheyGaveIsKeptOnTheGrade) {
    MetaSpeedUpInfo speedUp(Grades, Timer, Data);
    const auto table = std::make_shared<Ads::SpeedUpTable>(Ads::SpeedUpTable::TicketsSpeedUpTable(),
                                                           Ads::SpeedUpTable::VideoSpeedUpTable());
    Ads::DefaultInstantSpeedUpRewardActivator reward(
        table, std::shared_ptr<Ads::ISpeedUpInfo>(&speedUp, [](auto*) {}));
    Body->TryToSetGrade("Body2");
    Seconds(60);
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("Body2"),
              std::make_pair(platform::TimeSpan(59min), platform::TimeSpan(1h)));
    // No grade has this key, which gives zeros instead of an exception.
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("Wings"),
              std::make_pair(platform::TimeSpan(0s), platform::TimeSpan(0s)));
    // The step must be shorter than the 59 minutes left, or the video alone would end the cooldown
    // and the tickets would have nothing to do.
    const platform::TimeSpan step = table->GetSpeedUpForVideo(1h);
    ASSERT_GT(step, 0s);
    ASSERT_LT(step, 59min);
    reward.Activate(speedUp.Location(), "Body2", false);
    EXPECT_EQ(Grade(0, 1).ReducedTime, step) << "a video takes its step for the grade's whole length";
    EXPECT_EQ(Timer->TimeLeft(), 59min - step);
    EXPECT_FALSE(Grade(0, 1).IsSetted);
    reward.Activate(speedUp.Location(), "Body2", true);
    EXPECT_TRUE(Grade(0, 1).IsSetted) << "the tickets took the whole rest";
    // The step and the rest taken by the tickets add up to 59 minutes, as one minute had passed by
    // itself.
    EXPECT_EQ(Grade(0, 1).ReducedTime, 59min);
    // No frame has run since the tickets: the countdown completes inside the speed-up call.
    EXPECT_FALSE(Body->IsActiveBlocker());
}

TEST_F(QuestTest, AResumedCooldownEndsEarlierByWhatWasGrantedBefore) {
    auto& grade = Data->GradableItems[0].Grades[1];
    grade.IsBought = true;
    // 60 minutes less the 20 passed and the 30 granted leaves 10.
    grade.StartTime = Noon - 20min;
    grade.ReducedTime = 30min;
    Data->GradableItems[0].SelectedGrade = "Body2";
    auto again = Make(0, {Grades->Grades[0], Grades->Grades[1]});
    again->SetSelectedGrade();
    EXPECT_EQ(Currency->Stars, 20) << "a bought grade costs nothing again";
    EXPECT_EQ(Timer->TimeLeft(), 10min);
    // 600 seconds for the ten minutes and one more for the poll that completes the countdown.
    Seconds(601);
    EXPECT_TRUE(grade.IsSetted);
    EXPECT_EQ(grade.StartTime, Noon - 20min) << "the start is never moved";
}

// A saved speed-up longer than the cooldown ends it at once, and one below nothing adds nothing:
// neither takes the cooldown's end out of the clock's range.
TEST_F(QuestTest, ASavedSpeedUpOfAnyLengthResumesWithinTheCooldown) {
    // The largest reduction is cut to the full hour, so the end falls on the start, already past,
    // and nothing is left. The smallest is raised to zero, so 60 minutes less the 20 passed leaves
    // 40 and the grade is not set yet.
    const struct {
        ServerCooldown::DateTime Start;
        platform::TimeSpan Reduced;
        bool SetAtOnce;
    } cases[] = {
        {ServerCooldown::DateTime(std::chrono::seconds(-62'104'060'800)), platform::TimeSpan::max(), true},
        {Noon - 20min, platform::TimeSpan::max(), true},
        {Noon - 20min, platform::TimeSpan::min(), false},
    };
    for (const auto& c : cases) {
        auto& grade = Data->GradableItems[0].Grades[1];
        grade.IsBought = true;
        // Reset by hand, since an earlier row leaves the grade set.
        grade.IsSetted = false;
        grade.StartTime = c.Start;
        grade.ReducedTime = c.Reduced;
        Data->GradableItems[0].SelectedGrade = "Body2";
        auto again = Make(0, {Grades->Grades[0], Grades->Grades[1]});
        again->SetSelectedGrade();
        EXPECT_EQ(grade.IsSetted, c.SetAtOnce);
        EXPECT_LE(Timer->TimeLeft(), 1h);
        // The rows share one timer, so a countdown still running must not reach the next one.
        Timer->Stop();
    }
}

TEST_F(QuestTest, WithoutServerTimeTheStartIsRetriedEveryTwoSecondsAndTheQuestKeepsBlocking) {
    std::vector<std::shared_ptr<IQuestActivator>> none;
    // The fixture owns Body, so this pointer must not delete it.
    ActivatorsController activators(none, {std::shared_ptr<IActivatorsBlocker>(Body.get(), [](auto*) {})});
    activators.Start();
    server->SetAvailable(false);
    Body->TryToSetGrade("Body1");
    EXPECT_FALSE(Timer->IsTimerRunning());
    EXPECT_EQ(Take(), (Lines{"blocks", "no time", "first buy"}))
        << "the part shows before the first buy is told";
    EXPECT_TRUE(log.Contains(Quest::NoServerTimeMessage));
    Seconds(4);
    // The first notice came with the purchase; the waits ending after 2 and 4 seconds bring one
    // more each.
    EXPECT_EQ(Take(), (Lines{"no time", "no time"}));
    EXPECT_FALSE(activators.IsActivatorsEnabled());
    EXPECT_EQ(Grade(0, 0).StartTime, ServerCooldown::DateTime{}) << "not started without a clock";
    server->SetAvailable(true);
    // Long enough for the current wait to end and the next try to find the clock.
    Seconds(2);
    EXPECT_TRUE(Timer->IsTimerRunning());
    EXPECT_FALSE(activators.IsActivatorsEnabled()) << "cooling still blocks";
    // The ten minutes count from the try that found the clock, not from the purchase.
    Seconds(601);
    EXPECT_TRUE(activators.IsActivatorsEnabled());
}

TEST_F(QuestTest, TooFewStarsOpenTheStoreAndChangeNothing) {
    // Enough for Body1 at 5, not for Body2 at 8.
    Currency->Stars = 7;
    Body->ShowSelectPanel();
    EXPECT_FALSE(Panel->Shown[1].IsEnoughMoney);
    EXPECT_TRUE(Panel->Shown[0].IsEnoughMoney);
    Panel->Agree.Raise("Body2");
    EXPECT_EQ(StoreOpened, 1);
    EXPECT_EQ(Panel->NotEnough, 1);
    EXPECT_TRUE(Panel->IsShown) << "the panel stays";
    EXPECT_FALSE(Grade(0, 1).IsBought);
    EXPECT_FALSE(Body->IsActiveBlocker());
    Currency->Stars = 8;
    // The refusal left the panel's listeners attached, so agreeing again works without reopening
    // it.
    Panel->Agree.Raise("Body2");
    EXPECT_EQ(Currency->Stars, 0) << "exactly the cost is enough";
}

TEST_F(QuestTest, ASetGradeChosenAgainChangesTheLookAtOnceAndASecondGradeBuildsNothing) {
    Body->TryToSetGrade("Body1");
    Seconds(601);
    // Drops the events of the first purchase; clearing the journal does the same for the part.
    Take();
    BodyPart->Journal.clear();
    Body->TryToSetGrade("Body2");
    EXPECT_EQ(BodyPart->Journal.front(), "set Body2") << "no build animation for an upgrade";
    // No first buy is told for a second grade, and the scene stays blocked while it cools.
    EXPECT_EQ(Take(), (Lines{"blocks"}));
    Seconds(3601);
    Take();
    Body->TryToSetGrade("Body1");
    // 20 less 5 and 8; going back to Body1 takes nothing more.
    EXPECT_EQ(Currency->Stars, 7);
    EXPECT_FALSE(Timer->IsTimerRunning());
    EXPECT_EQ(Take(), (Lines{"blocks", "set Body1", "free"}));
    // Fuel1 exists, but belongs to the other quest.
    EXPECT_THROW(Body->TryToSetGrade("Fuel1"), std::invalid_argument);
}

TEST_F(QuestTest, AZeroCooldownIsSetAsSoonAsThePartShowsAndThePanelPreviewsAndCancels) {
    Fuel->ShowSelectPanel();
    EXPECT_EQ(Panel->Shown[0].Cooldown, 0s);
    Panel->Select.Raise("Fuel1");
    Panel->Cancel.Raise();
    EXPECT_EQ(FuelPart->Journal, (Lines{"preview Fuel1", "return"}));
    EXPECT_FALSE(Panel->IsShown);
    // Cancelling removed the quest's listeners, so this notice reaches nobody.
    Panel->Agree.Raise("Fuel1");
    EXPECT_FALSE(Grade(1, 0).IsBought) << "a cancelled panel no longer speaks for the quest";
    Fuel->TryToSetGrade("Fuel1");
    // No time has passed: with nothing to cool, the purchase, the showing and the setting all
    // happen in one call.
    EXPECT_TRUE(Grade(1, 0).IsSetted);
    EXPECT_FALSE(Fuel->IsActiveBlocker());
}

TEST_F(QuestTest, ARocketCopiedInByALoadIsTheOneTheQuestWorksOn) {
    MetaData loaded =
        MetaData::CreateFresh(QuestList{{{"Body", {"Body1", "Body2"}, {}}, {"FuelTank", {"Fuel1"}, {}}}});
    loaded.GradableItems[0].Grades[0].IsBought = true;
    loaded.GradableItems[0].Grades[0].IsSetted = true;
    loaded.GradableItems[0].SelectedGrade = "Body1";
    // The extra item makes the copied list longer than the one the quest began with, so a
    // reference kept from before could point at old storage. The quest has to find its item by
    // key.
    loaded.GradableItems.push_back({"Spare", "", {}});
    Data->Assign(loaded);
    EXPECT_TRUE(Body->IsCompleted());
    Body->TryToSetGrade("Body2");
    // The purchase lands in the assigned rocket, not in the one the quest was made with.
    EXPECT_TRUE(Data->GradableItems[0].Grades[1].IsBought);
    // An empty rocket: the quest object still exists, but its key is no longer in the record.
    Data->Assign(MetaData{});
    EXPECT_THROW(Body->TryToSetGrade("Body2"), std::invalid_argument) << "a rocket without the quest";
}

}  // namespace
}  // namespace Meta::RocketLogic
