/*
 * Tests quitting a job, giving up a course and selling items together, over one shared world of
 * catalogue, inventory, coins and experience. A test takes items into QuitWorld, calls one service
 * and then compares held items, coins, experience and the number of update posts. The table-driven
 * cases cover job fallbacks and transport for sale; the single tests cover refusals and edge
 * cases. Baselines are read after the items are taken, so the set-up does not count towards the
 * result.
 */
#include <gtest/gtest.h>

#include "core/dismissal/testing/ChainWorld.h"
#include "core/quit/QuitEducationProcessor.h"
#include "core/quit/QuitJobProcessor.h"
#include "core/quit/QuitJobReporter.h"
#include "core/quit/SellItemsProcessor.h"
#include "core/quit/SellItemsStateResolver.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {
namespace {

using Strings = std::vector<std::string>;

// Counts the posts. The tests read the count right after a service call, so they rely on Post
// reaching its observers before it returns.
class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// Two of these share one list, and the tag tells them apart, so the list shows the order of the
// calls as well as their number.
class RecordingQuitHandler final : public IQuitJobHandler {
public:
    RecordingQuitHandler(std::string tag, std::shared_ptr<Strings> calls)
        : m_Tag(std::move(tag)), m_Calls(calls) {}
    void OnQuit(std::string_view jobName) override { m_Calls->push_back(m_Tag + ":" + std::string(jobName)); }

private:
    std::string m_Tag;
    std::shared_ptr<Strings> m_Calls;
};

// The chain world with the quitting and selling services over it, the update posts counted.
struct QuitWorld : Testing::ChainWorld {
    explicit QuitWorld(Testing::Catalogue catalogue = Testing::Catalogue::BuiltIn())
        : ChainWorld(std::move(catalogue), 100000) {
        // The members below are already built when this body runs, so the dispatcher and the
        // observer both exist.
        Dispatcher->AddObserver(&Observer, 0);
    }
    // The dispatcher is given the observer's bare address, so it is removed here while both are
    // still alive, before the members are destroyed.
    ~QuitWorld() { Dispatcher->RemoveObserver(&Observer); }

    // Quitting drops some items and adds others, so the order of holding is incidental to the job
    // cases. The list is taken by value and the caller's copy keeps its order.
    std::vector<std::string> Sorted(std::vector<std::string> names) const {
        std::sort(names.begin(), names.end());
        return names;
    }
    double CoinsValue() const { return Coins->Value().ToDouble(); }

    // Members are initialised in the order they are declared. Dispatcher, QuitCalls and Detector
    // have to stay above the services, whose initialisers copy these pointers.
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver Observer;
    std::shared_ptr<Strings> QuitCalls = std::make_shared<Strings>();
    std::shared_ptr<NextJobDetector> Detector = std::make_shared<NextJobDetector>(Items.Jobs, MainInventory);
    QuitJobProcessor QuitJob{Dispatcher,
                             Detector,
                             Names,
                             Items.Inventory,
                             Experience,
                             MainInventory,
                             {std::make_shared<RecordingQuitHandler>("first", QuitCalls),
                              std::make_shared<RecordingQuitHandler>("second", QuitCalls)}};
    QuitEducationProcessor QuitEducation{Dispatcher, Root, Factory, Experience};
    // The multiplier is given directly, as no container is used here; it matches the one
    // QuitInstaller binds.
    SellItemsProcessor Sell{Dispatcher, Root, Factory, Coins, MainInventory, 0.5};
    SellItemsStateResolver SellState{Dependencies, MainInventory};
};

struct QuitJobCase {
    const char* Name;
    Strings Held;
    Strings HeldAfter;
    // Coins spent on the cheaper items taken.
    double Spent;
};

class QuitJobCases : public ::testing::TestWithParam<QuitJobCase> {};

// Built-in table: level 1 jobs ask for nothing; Job2.x for Accommodation 2, Clothes 2, Food 2;
// Job3.x for 3 of each.
TEST_P(QuitJobCases, FallsBackToThePreviousJobAndWhatItNeeds) {
    const auto& c = GetParam();
    QuitWorld world;
    world.Take(c.Held);
    // Read before quitting, because afterwards the detector answers with the fallback job.
    const std::string job = world.Detector->GetCurrentJobName();
    // A non-zero experience makes the later check for 0 meaningful; a job that never had any would
    // pass without a reset.
    world.Experience->ResetItem(job, 7);
    const double before = world.CoinsValue();
    const int posts = world.Observer.Posts;

    world.QuitJob.Quit();

    EXPECT_EQ(world.Sorted(world.Held()), world.Sorted(c.HeldAfter));
    EXPECT_DOUBLE_EQ(before - world.CoinsValue(), c.Spent);
    EXPECT_EQ(world.Experience->GetPeriods(job), 0u);
    // Handlers are told in the order they were passed, once each, and with the job that was left,
    // not the one fallen back to.
    EXPECT_EQ(*world.QuitCalls, (Strings{"first:" + job, "second:" + job}));
    // One post for the whole operation, however many items were swapped or dropped.
    EXPECT_EQ(world.Observer.Posts, posts + 1);
}

// In the third case Job3.1 falls back to Job2.5, which needs level 2 of food, accommodation and
// clothes, so those step down from 3 to 2 for 100 coins in all; Marital2 goes because nothing asks
// for it. In the fourth, Job3.1 asks for 3 of each while 2, 1 and 2 are held, so nothing is
// bought. Dropping an item outright costs nothing, hence the zeros.
INSTANTIATE_TEST_SUITE_P(
    QuitJob, QuitJobCases,
    ::testing::Values(
        // The previous row is additional: it comes back with the nearest main job before it.
        QuitJobCase{
            "AdditionalPreviousBringsTheMainJobToo",
            {"Job2.2", "Food3", "Accommodation3", "Clothes3", "Transport2", "Lovers1"},
            {"AdditionalJob2.1", "Job2.1", "Food2", "Accommodation2", "Clothes2", "Transport2", "Lovers1"},
            100},
        // Down to level 1, which needs nothing: paying items go, transport and lovers stay.
        QuitJobCase{"AMainPreviousJobComesBackAlone",
                    {"Job2.1", "Food2", "Accommodation2", "Clothes2", "Transport2", "Lovers1"},
                    {"Job1.6", "Transport2", "Lovers1"},
                    0},
        QuitJobCase{"DearerItemsStepDownToTheLevelNeeded",
                    {"Job3.1", "Food3", "Accommodation3", "Clothes3", "Marital2", "Transport3"},
                    {"Job2.5", "Food2", "Accommodation2", "Clothes2", "Transport3"},
                    100},
        QuitJobCase{"LevelsAlreadyLowEnoughStay",
                    {"Job3.2", "Food2", "Accommodation1", "Clothes2"},
                    {"Job3.1", "Food2", "Accommodation1", "Clothes2"},
                    0},
        // The first job: nothing to fall back to; every paying item of the four categories goes.
        QuitJobCase{"TheFirstJobLeavesTheCharacterJobless",
                    {"Job1.1", "Food1", "Accommodation1", "Marital1", "Clothes1", "Transport1", "Lovers1"},
                    {"Transport1", "Lovers1"},
                    0},
        // Main and additional of one level: the additional one is current; the main one stays.
        QuitJobCase{"AnAdditionalJobFallsBackToTheHeldMainJob",
                    {"Job1.1", "AdditionalJob1.1", "Food1"},
                    {"Job1.1"},
                    0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The fallback Job1.1 needs level 2 of both categories. PremiumFood1 is level 5 but costs 20 a
// month against 60 for Food2, so swapping would cost more. Clothes3 and Clothes2 both cost 30,
// which the strict comparison leaves alone.
TEST(QuitJobTest, AHeldItemCheaperPerMonthThanTheNeededOneStaysEvenAtAHigherLevel) {
    QuitWorld world(Testing::Catalogue::FromTables(
        Testing::Table("Name,Section,Category,Level,CostPerMonth,Cost\n"
                       "Food1,Main,Food,1,10,0\n"
                       "Food2,,,2,60,0\n"
                       "PremiumFood1,Premium,Food,5,20,0\n"
                       "Clothes1,Main,Clothes,1,10,0\n"
                       "Clothes2,,,2,30,0\n"
                       "Clothes3,,,3,30,0\n"),
        Testing::Table("Name,Section,Level,Income,Investment,Experience,Food,Clothes\n"
                       "Job1.1,Main,1,100,0,,2,2\n"
                       "Job2.1,Main,2,200,0,,3,3\n"),
        Testing::Table("Name,Section,Level,Duration,CostPerMonth,Requirement\n")));
    world.Take({"Job2.1", "PremiumFood1", "Clothes3"});
    world.QuitJob.Quit();
    // Equal payments are no reason to step down either.
    EXPECT_EQ(world.Held(), (Strings{"Job1.1", "PremiumFood1", "Clothes3"}));
}

TEST(QuitJobTest, WithNoJobNothingHappensAndNoHandlerIsTold) {
    QuitWorld world;
    world.Take({"Food2", "Accommodation2"});
    world.QuitJob.Quit();
    EXPECT_EQ(world.Held(), (Strings{"Food2", "Accommodation2"}));
    EXPECT_TRUE(world.QuitCalls->empty());
    EXPECT_EQ(world.Observer.Posts, 0);
    // An empty name must not be taken as matching the absence of a job.
    EXPECT_FALSE(world.QuitJob.CouldQuit(""));
}

// With a main and an additional job held, the additional one is current. The main job is refused
// although it is held, and Food1 because it is no job.
TEST(QuitJobTest, OnlyTheCurrentJobCanBeQuit) {
    QuitWorld world;
    world.Take({"Job1.1", "AdditionalJob1.1"});
    EXPECT_TRUE(world.QuitJob.CouldQuit("AdditionalJob1.1"));
    EXPECT_FALSE(world.QuitJob.CouldQuit("Job1.1"));
    EXPECT_FALSE(world.QuitJob.CouldQuit("Food1"));
}

TEST(QuitJobReporterTest, ReportsTheJobUnderATabbedKeyWhenAttributionIsThere) {
    class Recording final : public Statistics::IAppsFlyerReporter {
    public:
        void LogEvent(std::string_view name, const Parameters& parameters) override {
            Events.emplace_back(std::string(name), parameters);
        }
        std::vector<std::pair<std::string, Parameters>> Events;
    };
    auto attribution = std::make_shared<Recording>();
    QuitJobReporter(std::shared_ptr<Statistics::IAppsFlyerReporter>(attribution)).OnQuit("Job2.3");
    ASSERT_EQ(attribution->Events.size(), 1u);
    EXPECT_EQ(attribution->Events[0].first, "quit_job");
    ASSERT_EQ(attribution->Events[0].second.size(), 1u);
    EXPECT_EQ(attribution->Events[0].second[0].first, "\tjob");
    // Four characters are one tab and three letters, so a key spelled with a backslash and a t
    // would fail here.
    EXPECT_EQ(attribution->Events[0].second[0].first.size(), 4u);
    EXPECT_EQ(attribution->Events[0].second[0].second, "Job2.3");

    // Without a reporter the call has to return quietly; reaching the end of the test is the
    // check.
    QuitJobReporter(nullptr).OnQuit("Job2.3");
}

TEST(QuitEducationTest, OnlyACourseUnderWayIsGivenUp) {
    QuitWorld world;
    world.Take({"Education1", "Food1"});
    world.Experience->ResetItem("Education1", 5);
    world.TakeFinished("Education2");
    // Taken after the set-up, so only posts caused by Quit are compared.
    const int posts = world.Observer.Posts;

    // A finished course, a held inventory item, a job that is not held and an unknown name: none
    // of them may change the inventory or cause a post.
    for (const char* name : {"Education2", "Food1", "Job1.1", "NoSuchItem"}) {
        world.QuitEducation.Quit(name);
    }
    EXPECT_EQ(world.Held(), (Strings{"Education1", "Food1", "Education2"}));
    EXPECT_EQ(world.Observer.Posts, posts);

    world.QuitEducation.Quit("Education1");
    EXPECT_EQ(world.Held(), (Strings{"Food1", "Education2"}));
    EXPECT_EQ(world.Experience->GetPeriods("Education1"), 0u);
    EXPECT_EQ(world.Observer.Posts, posts + 1);
}

TEST(SellItemsTest, TheSellPriceIsHalfTheOneTimePrice) {
    QuitWorld world;
    // With the multiplier of 0.5, 250 stands for a one-time price of 500 and 500 for one of 1000.
    // Items without such a price, and unknown names, give 0 and not an error.
    const std::vector<std::pair<const char*, double>> cases{{"Transport2", 250}, {"Accommodation3", 500},
                                                            {"Food1", 0},        {"Job4.1", 0},
                                                            {"Education1", 0},   {"NoSuchItem", 0}};
    for (const auto& [name, cost] : cases) {
        EXPECT_EQ(world.Sell.GetSellCost(name).ToDouble(), cost) << name;
    }
}

TEST(SellItemsTest, SellingPaysAndDropsTheItem) {
    QuitWorld world;
    world.Take({"Transport2", "Transport3", "Food2"});
    // Read after Take, so the difference below is the income from selling alone.
    const double before = world.CoinsValue();
    world.Sell.Sell("Transport2");
    EXPECT_DOUBLE_EQ(world.CoinsValue() - before, 250);
    EXPECT_EQ(world.Held(), (Strings{"Transport3", "Food2"}));
    EXPECT_EQ(world.Observer.Posts, 1);

    // A one-time-paid item without a price is dropped for nothing.
    world.Sell.Sell("Food2");
    // Still measured from the first reading: the total stays at 250, so the second sale added
    // nothing.
    EXPECT_DOUBLE_EQ(world.CoinsValue() - before, 250);
    EXPECT_EQ(world.Held(), (Strings{"Transport3"}));
}

TEST(SellItemsTest, WhatIsNotHeldOrHasNoOneTimePriceIsNotSold) {
    QuitWorld world;
    world.Take({"Education1", "Transport3"});
    const double before = world.CoinsValue();
    // Transport2 has a price but is not held, Education1 is held but has no one-time price, and
    // the last name is unknown. Transport3 must not be sold in place of Transport2, though it
    // shares the category.
    for (const char* name : {"Transport2", "Education1", "NoSuchItem"}) {
        world.Sell.Sell(name);
    }
    EXPECT_DOUBLE_EQ(world.CoinsValue(), before);
    EXPECT_EQ(world.Held(), (Strings{"Education1", "Transport3"}));
    EXPECT_EQ(world.Observer.Posts, 0);
}

TEST(SellItemsStateTest, TheLastAndTheSingleBestItemOfACategoryCannotBeSold) {
    QuitWorld world;
    world.Take({"Transport2", "Transport4", "Accommodation3", "Food1"});
    // Transport2 can go because Transport4 remains above it. Transport4 is the best of its
    // category, Accommodation3 and Food1 are the only ones of theirs, and Transport3 is not held.
    EXPECT_TRUE(world.SellState.CouldBeSold("Transport2"));
    EXPECT_FALSE(world.SellState.CouldBeSold("Transport4"));
    EXPECT_FALSE(world.SellState.CouldBeSold("Accommodation3"));
    EXPECT_FALSE(world.SellState.CouldBeSold("Food1"));
    EXPECT_FALSE(world.SellState.CouldBeSold("Transport3"));
    // Two of one level: each has another at least as high.
    world.Take({"PremiumTransport1"});
    EXPECT_TRUE(world.SellState.CouldBeSold("Transport4"));
    EXPECT_TRUE(world.SellState.CouldBeSold("PremiumTransport1"));
}

// ForSelling is compared without sorting, so its order is part of what a case expects.
struct ForSellingCase {
    const char* Name;
    Strings Held;
    Strings ForSelling;
};

class ItemsForSellingCases : public ::testing::TestWithParam<ForSellingCase> {};

// Job3.1 needs Transport 2, Job4.1 Transport 3.
TEST_P(ItemsForSellingCases, TheOneItemThatKeepsTheJobStays) {
    const auto& c = GetParam();
    QuitWorld world;
    world.Take(c.Held);
    Strings names;
    for (const auto& item : world.SellState.GetItemsForSelling("Transport")) {
        names.push_back(item->Name());
    }
    EXPECT_EQ(names, c.ForSelling);
}

// Job3.1 needs level 2, which Transport2 and Transport4 both meet, so either may be offered.
// Job4.1 needs level 3, which only Transport3 meets, so that one is held back. When no item meets
// the job there is nothing to protect and the list is not cut. Transport1 is held in the first two
// cases but is not offered in either.
INSTANTIATE_TEST_SUITE_P(
    Selling, ItemsForSellingCases,
    ::testing::Values(
        ForSellingCase{
            "NoJobEveryPricedItem", {"Transport1", "Transport2", "Transport4"}, {"Transport2", "Transport4"}},
        ForSellingCase{"TwoMeetTheJob",
                       {"Job3.1", "Transport1", "Transport2", "Transport4"},
                       {"Transport2", "Transport4"}},
        ForSellingCase{"OneMeetsTheJob", {"Job4.1", "Transport2", "Transport3"}, {"Transport2"}},
        ForSellingCase{"NoneMeetsTheJob", {"Job4.1", "Transport2"}, {"Transport2"}},
        ForSellingCase{"NothingHeld", {"Job4.1"}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace GameCore
