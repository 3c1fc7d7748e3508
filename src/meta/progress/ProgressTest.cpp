/*
 * Tests spending, saving, new lives and quest events on a small rocket of two quests with two
 * grades each. The fixtures share one live rocket between the objects under test, so a change made
 * through one shows in the others. Purchases are made by setting the bought flag directly, without
 * spending stars.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "currencies/stars/StarsBalance.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/testing/SaveTesting.h"
#include "meta/progress/BalanceUserPropsSource.h"
#include "meta/progress/CurrencyController.h"
#include "meta/progress/HardModeSaveHandler.h"
#include "meta/progress/MetaQuestDispatcher.h"
#include "meta/progress/MetaStatisticsSaveHandler.h"
#include "meta/progress/QuestsStatisticsReporter.h"
#include "meta/progress/SaveHandler.h"
#include "meta/progress/StatisticsCurrencyControllerDecorator.h"
#include "meta/queries/QuestsOrderInfo.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "meta/testing/EventsReporter.h"
#include "meta/testing/RocketFakes.h"
#include "util/time/testing/FakeServerTime.h"

namespace MetaSceneIntegration {
namespace {

using Meta::RocketLogic::MetaData;
using Meta::RocketLogic::QuestList;
using SaveSystem::RestartSettings;

// Body depends on Nozzles, but the tests here set grades directly, so they may buy in any order.
QuestList Quests() {
    return QuestList{{{"Nozzles", {"Nozzles1", "Nozzles2"}, {}}, {"Body", {"Body1", "Body2"}, {"Nozzles"}}}};
}

class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

TEST(CurrencyControllerTest, OnlyStarsReallyTakenAreCountedAndEveryRealTryRefreshes) {
    auto balance = std::make_shared<MetaIntegration::StarsBalance>();
    balance->Set(10);
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver observer;
    dispatcher->AddObserver(&observer, 0);
    auto statistics = std::make_shared<MetaStatisticsState>();
    // The decorator wraps the real controller, so one Consume call passes through both: the inner
    // one spends and posts, the outer one compares the balance before and after.
    StatisticsCurrencyControllerDecorator stars(std::make_shared<CurrencyController>(balance, dispatcher),
                                                statistics);
    struct Case {
        std::int32_t Consume;
        std::uint32_t Balance;
        std::int32_t Spent;
        int Posts;
    };
    // Nothing below 1, no refresh; more than held takes nothing but refreshes.
    for (const Case& c :
         {Case{0, 10, 0, 0}, Case{-3, 10, 0, 0}, Case{11, 10, 0, 1}, Case{4, 6, 4, 2}, Case{6, 0, 10, 3}}) {
        // The cases build on each other. From 10 stars, 11 takes nothing but posts once; 4 leaves
        // 6 with 4 counted; 6 leaves 0 with 10 counted and the third post.
        stars.Consume(c.Consume);
        EXPECT_EQ(balance->Value(), c.Balance) << c.Consume;
        EXPECT_EQ(statistics->TotalStarsSpent, c.Spent) << c.Consume;
        EXPECT_EQ(observer.Posts, c.Posts) << c.Consume;
    }
    EXPECT_EQ(stars.GetValue(), 0);
}

// The live rocket and its hard-mode snapshot through the kinds of new life, restarted in order.
class NewLifeTableTest : public ::testing::Test {
protected:
    // All three handlers get the same settings, the live rocket first and its snapshot second.
    void Restart(bool hardMode) {
        RestartSettings settings;
        settings.HardMode = hardMode;
        Live.Restart(settings);
        Snapshot.Restart(settings);
        Statistics.Restart(settings);
    }
    void Buy(std::size_t item) { Data->GradableItems[item].Grades[0].IsBought = true; }
    // Counts items with at least one bought grade, so two grades of one item still count as 1.
    std::size_t Bought() const {
        std::size_t count = 0;
        for (const auto& item : Data->GradableItems) {
            count += item.HasBoughtGrade() ? 1 : 0;
        }
        return count;
    }

    // Declared before the handlers, whose initialisers take it. Live and Snapshot hold the same
    // rocket, so a snapshot written back is seen through Data.
    std::shared_ptr<MetaData> Data = std::make_shared<MetaData>(MetaData::CreateFresh(Quests()));
    std::shared_ptr<MetaStatisticsState> Spent = std::make_shared<MetaStatisticsState>();
    SaveHandler Live{Data};
    HardModeSaveHandler Snapshot{Data};
    MetaStatisticsSaveHandler Statistics{Spent};
};

TEST_F(NewLifeTableTest, AHardModeSeriesStartsAgainFromItsFirstRocketAndANormalLifeEmptiesIt) {
    Buy(0);
    Spent->TotalStarsSpent = 7;
    Restart(true);
    EXPECT_EQ(Bought(), 1u) << "the first hard-mode life keeps the rocket";
    // This purchase comes after the snapshot was taken: the live rocket has 2 bought items and the
    // snapshot 1, so the next hard-mode life must go back to 1.
    Buy(1);
    Restart(true);
    EXPECT_EQ(Bought(), 1u) << "a later one starts from the snapshot";
    EXPECT_TRUE(SaveSystem::testing::SaveOf(Snapshot).contains("HardModeMetaProgress"));
    Buy(1);
    Restart(false);
    EXPECT_TRUE(Data->GradableItems.empty());
    EXPECT_FALSE(SaveSystem::testing::SaveOf(Snapshot).contains("HardModeMetaProgress"))
        << "snapshot dropped";
    EXPECT_EQ(Spent->TotalStarsSpent, 7) << "the statistics outlive every life";
    // Had the earlier snapshot survived the normal life, this restart would bring its items back
    // instead of leaving the rocket empty.
    Restart(true);
    EXPECT_TRUE(Data->GradableItems.empty()) << "a new series snapshots the empty rocket";
}

// The rocket has one item per quest: copies of a finished part in the live rocket or in its
// snapshot count for no progress.
TEST_F(NewLifeTableTest, CopiesOfAPartLoadAsTheFirstOne) {
    Buy(0);
    SaveSystem::Json save = SaveSystem::testing::SaveOf(Live);
    SaveSystem::Json& items = save["MetaProgress"]["GradableItems"];
    const SaveSystem::Json finished = items[0];
    // The first Nozzles entry becomes unbought while the copies pushed below stay bought, so the
    // result shows which of them was kept.
    items[0]["Grades"][0]["IsBought"] = false;
    // Makes 102 entries out of 2; loading must bring them back to 2.
    for (int i = 0; i < 100; ++i) {
        items.push_back(finished);
    }
    // The same damaged record goes under the snapshot's key, since that handler drops copies on
    // its own path.
    save["HardModeMetaProgress"] = save["MetaProgress"];
    SaveSystem::testing::LoadInto(Live, save);
    ASSERT_EQ(Data->GradableItems.size(), 2u);
    EXPECT_EQ(Bought(), 0u) << "the first copy stands";
    EXPECT_EQ(Data->CountProgressPercent(), 0.0);
    SaveSystem::testing::LoadInto(Snapshot, save);
    // A snapshot is already loaded, so this restart writes it over the live rocket; any copies
    // left in it would show up in the size.
    Restart(true);
    EXPECT_EQ(Data->GradableItems.size(), 2u);
    EXPECT_EQ(Bought(), 0u);
}

TEST_F(NewLifeTableTest, ASaveLoadsBackAndMissingRecordsMeanAnEmptyRocketAndNoSnapshot) {
    Buy(1);
    // The first hard-mode restart takes the snapshot; without it there would be no such record to
    // save.
    Restart(true);
    SaveSystem::Json save = SaveSystem::testing::SaveOf(Live);
    // Each handler's save holds its own top-level key, so merging them gives one save with all
    // three records.
    save.update(SaveSystem::testing::SaveOf(Snapshot));
    save.update(SaveSystem::testing::SaveOf(Statistics));
    EXPECT_EQ(save["MetaProgress"]["GradableItems"][1]["Grades"][0]["IsBought"], true);

    auto data = std::make_shared<MetaData>();
    auto spent = std::make_shared<MetaStatisticsState>();
    SaveHandler live{data};
    HardModeSaveHandler snapshot{data};
    MetaStatisticsSaveHandler statistics{spent};
    SaveSystem::testing::LoadInto(live, save);
    SaveSystem::testing::LoadInto(snapshot, save);
    EXPECT_TRUE(data->GradableItems[1].Grades[0].IsBought);
    // With the live rocket emptied, the two items expected below can come only from the loaded
    // snapshot.
    data->GradableItems.clear();
    RestartSettings hard;
    hard.HardMode = true;
    snapshot.Restart(hard);
    EXPECT_EQ(data->GradableItems.size(), 2u) << "the loaded snapshot";

    // An empty object stands for a save with none of the records, and each handler must fall back
    // to its own empty state.
    SaveSystem::testing::LoadInto(live, SaveSystem::Json::object());
    SaveSystem::testing::LoadInto(snapshot, SaveSystem::Json::object());
    SaveSystem::testing::LoadInto(statistics, SaveSystem::Json::object());
    EXPECT_TRUE(data->GradableItems.empty());
    EXPECT_FALSE(SaveSystem::testing::SaveOf(snapshot).contains("HardModeMetaProgress"));
    EXPECT_EQ(spent->TotalStarsSpent, 0);
}

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() {
        Dispatcher.AddHandler(Handler);
        // The second call must change nothing, which the list of events checks by holding each
        // event once.
        Dispatcher.AddHandler(Handler);
        Dispatcher.AddHandler(std::make_shared<QuestsStatisticsReporter>(
            std::make_shared<MetaGame::QuestsOrderInfo>(std::make_shared<QuestList>(Quests())), Reporter));
    }
    // Sets the flag before posting, as the dispatcher compares the count after the purchase with
    // the one it remembers.
    void Buy(std::size_t item, std::size_t grade) {
        auto& data = Data->GradableItems[item];
        data.Grades[grade].IsBought = true;
        Dispatcher.PostUpgrade(data.Key, data.Grades[grade].Key);
    }

    std::shared_ptr<MetaData> Data = std::make_shared<MetaData>(MetaData::CreateFresh(Quests()));
    std::shared_ptr<SpacePortDialog::SpacePort> Port = std::make_shared<SpacePortDialog::SpacePort>(
        std::make_shared<ProjectUtils::testing::FakeServerTime>(), std::chrono::hours(24));
    std::shared_ptr<MetaGame::QuestsProgressInfo> Progress =
        std::make_shared<MetaGame::QuestsProgressInfo>(Data, Port);
    std::shared_ptr<Meta::RocketLogic::testing::RecordingQuestHandler> Handler =
        std::make_shared<Meta::RocketLogic::testing::RecordingQuestHandler>();
    std::shared_ptr<Meta::RocketLogic::testing::EventsReporter> Reporter =
        std::make_shared<Meta::RocketLogic::testing::EventsReporter>();
    // Must come after Progress, because its constructor already reads the count, 0 for a fresh
    // rocket.
    MetaQuestDispatcher Dispatcher{Progress};
};

TEST_F(DispatcherTest, AFirstGradeCompletesAQuestAFurtherOneRebuildsItBothReportTheirPart) {
    Buy(0, 0);
    Buy(0, 1);
    // Buys the second grade of Body first. It is still a completion, as what matters is the
    // quest's first bought grade and not the grade's place.
    Buy(1, 1);
    Dispatcher.PostFinishCooldown("Body", "Body2");
    Dispatcher.PostFinishMeta();
    EXPECT_EQ(Handler->Events,
              (std::vector<std::string>{"complete Nozzles Nozzles1", "rebuild Nozzles Nozzles2",
                                        "complete Body Body2", "cooled Body Body2", "meta"}))
        << "a handler added twice hears once";
    EXPECT_EQ(Reporter->Events, (std::vector<std::string>{"rocket part=Part1.1", "rocket part=Part1.2",
                                                          "rocket part=Part2.2", "WinGame"}));
}

TEST_F(DispatcherTest, UnknownQuestsAndGradesReportNothing) {
    // No quest has this key. The next call names a real quest with a grade of another one, so the
    // lookup fails at its second step.
    Dispatcher.PostUpgrade("Wings", "Wings1");
    Dispatcher.PostUpgrade("Body", "Nozzles1");
    EXPECT_TRUE(Reporter->Events.empty());
}

TEST_F(DispatcherTest, TheCountIsTakenAfreshAfterANewLifeSoItsFirstPurchaseCompletes) {
    Buy(0, 0);
    Buy(1, 0);
    *Data = MetaData::CreateFresh(Quests());
    // The rocket was replaced in place, so the remembered count is still 2. Without a recount the
    // next purchase would compare 2 < 1 and pass for a rebuild.
    Dispatcher.OnRestarted();
    Buy(0, 0);
    EXPECT_EQ(Handler->Events.back(), "complete Nozzles Nozzles1");
    // Set without a post, as a load would do. The recount gives 2, so a further grade of Body
    // leaves the count unchanged and rebuilds; with the old count of 1 it would complete.
    Data->GradableItems[1].Grades[0].IsBought = true;
    Dispatcher.OnLoaded();
    Buy(1, 1);
    EXPECT_EQ(Handler->Events.back(), "rebuild Body Body2");
}

TEST(BalanceUserPropsSourceTest, ChangedBeforeTheFirstReportThenOnEitherValue) {
    auto balance = std::make_shared<MetaIntegration::StarsBalance>();
    auto spent = std::make_shared<MetaStatisticsState>();
    BalanceUserPropsSource source(balance, spent);
    // Both values are still 0, so the source must count as changed merely because nothing was
    // reported yet.
    EXPECT_TRUE(source.WasChanged()) << "even at zero";
    source.MarkAsReported();
    EXPECT_FALSE(source.WasChanged());
    spent->TotalStarsSpent = 3;
    EXPECT_TRUE(source.WasChanged());
    source.Reset();
    balance->Set(5);
    EXPECT_TRUE(source.WasChanged());
    Statistics::UserProps props;
    source.GetUserProps(props);
    // std::get throws when another type is held, so these lines check the stored type as well:
    // unsigned for the balance, signed for the stars spent.
    EXPECT_EQ(std::get<std::uint32_t>(props["star"]), 5u);
    EXPECT_EQ(std::get<std::int32_t>(props["star_spent"]), 3);
}

}  // namespace
}  // namespace MetaSceneIntegration
