/*
 * Checks how games become unlocked, how that is saved, and what the hub says and reports about it.
 * Most tests resolve the real objects from the HubWorld container and compare the set of unlocked
 * games after a job, a load or a restart. The tests of HubPartsTest, and some of the others, build
 * one part by hand to reach cases the container's setup does not give. Case tables are run in a
 * loop, with the case's name or job printed on a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/guards/Guard.h"
#include "core/guards/JobGuardInfo.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/ValueContainers.h"
#include "minigames/MiniGamesInstaller.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/hub/JobMiniGamesUnlocker.h"
#include "minigames/hub/MetaQuestUnlocker.h"
#include "minigames/hub/SlotsLayerNavigator.h"
#include "minigames/hub/State.h"
#include "minigames/hub/StateSaver.h"
#include "minigames/hub/UnlockMessageFormatter.h"
#include "minigames/hub/UpdateVideoButtonTutorialHandler.h"
#include "minigames/testing/HubWorld.h"
#include "shell/guards/unlock/JobGuardUnlockInfo.h"

namespace MiniGames {
namespace {

using Names = std::set<std::string>;

// A set drops order and repeats, so the tests compare only which games are open.
Names Unlocked(const State& state) {
    const auto games = state.GetAllUnlockedGames();
    return {games.begin(), games.end()};
}

class HubTest : public testing::Test {
protected:
    // The saver is registered only as one of many save handlers, so it is found by its type. The
    // result is null when none is registered; callers assert on it before use.
    std::shared_ptr<StateSaver> Saver() {
        for (const auto& handler : World.Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            if (auto saver = std::dynamic_pointer_cast<StateSaver>(handler)) {
                return saver;
            }
        }
        return nullptr;
    }

    Testing::HubWorld World;
};

TEST_F(HubTest, AJobTakenOpensEveryGameWhoseJobStandsAtOrBeforeIt) {
    const Names slots{"Slots"};
    const Names twoCards{"Slots", "TwoCardsCoins", "TwoCardsTickets"};
    const Names guessCard{"Slots", "TwoCardsCoins", "TwoCardsTickets", "GuessCardCoins", "GuessCardTickets"};
    struct Case {
        const char* FirstJob;
        Names Games;
    };
    // Each row lists the games of all rules up to that job, not only its own. Job2.1 gives Slots
    // and TwoCardsCoins, and Job2.2 adds TwoCardsTickets; Job2.3 has no rule and repeats the set
    // of Job2.2. Job7.8 still equals Job3.2, and Job7.9 adds both stars games. A job the table
    // does not know opens nothing.
    const Case cases[] = {
        {"Job1.1", slots},
        {"AdditionalJob1.1", slots},
        {"Job1.2", slots},
        {"Job2.1", {"Slots", "TwoCardsCoins"}},
        {"Job2.2", twoCards},
        {"Job2.3", twoCards},
        {"Job3.1", {"Slots", "TwoCardsCoins", "TwoCardsTickets", "GuessCardCoins"}},
        {"Job3.2", guessCard},
        {"Job7.8", guessCard},
        {"Job7.9",
         {"Slots", "TwoCardsCoins", "TwoCardsTickets", "GuessCardCoins", "GuessCardTickets", "TwoCardsStars",
          "GuessCardStars"}},
        {"NoSuchJob", {}},
    };
    const auto unlocker = World.Container.Resolve<JobMiniGamesUnlocker>();
    for (const Case& c : cases) {
        // Unlocking only ever adds, so without the reset the games of Job7.9 would still be open
        // when NoSuchJob is tried.
        World.Games()->Reset();
        unlocker->TryToUnlock(c.FirstJob);
        EXPECT_EQ(Unlocked(*World.Games()), c.Games) << c.FirstJob;
    }
}

TEST_F(HubTest, TheItemChainReachesTheUnlockerForJobsAndLeavingAJobLocksNothing) {
    const auto processors = World.Container.ResolveAll<GameCore::ICategoryItemsProcessor>();
    ASSERT_EQ(processors.size(), 1u);
    EXPECT_EQ(processors.front()->Category(), "Job");
    World.TakeJob("Job2.2");
    const auto job = World.Factory->Create("Job2.2");
    // Leaving a job has two sides, the processor's Deactivate and the removal from the inventory;
    // neither may take a game back.
    processors.front()->Deactivate(job);
    World.Held->RemoveItem("Job2.2");
    EXPECT_EQ(Unlocked(*World.Games()), (Names{"Slots", "TwoCardsCoins", "TwoCardsTickets"}));
}

TEST_F(HubTest, ARuleOfAJobMissingFromTheTableNeverOpensItsGame) {
    const UnlockByJobLevelInfo rule("Slots", "Job9.9", *World.Jobs);
    // This is the unknown order -1 stored as an unsigned 32-bit number, 2^32 - 1. The unlocker
    // widens both sides to 64 bits before comparing, so even the order of Job7.9 stays below it.
    EXPECT_EQ(rule.JobOrder(), 4294967295u);
    State state;
    JobMiniGamesUnlocker unlocker({std::make_shared<UnlockByJobLevelInfo>(rule)},
                                  std::shared_ptr<State>(&state, [](auto*) {}), World.Jobs, World.Held);
    unlocker.TryToUnlock("Job7.9");
    EXPECT_TRUE(Unlocked(state).empty());
}

TEST_F(HubTest, AfterALoadTheRulesAreAppliedToTheJobsHeld) {
    // The job is held before the load, while the record below knows only Slots, as if it had been
    // written under other rules.
    World.Held->AddItem(
        std::dynamic_pointer_cast<const GameCore::IInventoryItem>(World.Factory->Create("Job3.1")));
    SaveSystem::Json save = SaveSystem::Json::object();
    save["MiniGames"] = {{"UnlockedGames", {"Slots"}}};
    // Loading takes two passes: every handler reads its record first, and only then do the
    // post-save handlers run. The first check shows that the record alone gives Slots; the second
    // shows that OnLoaded adds the three games Job3.1 allows.
    for (const auto& handler : World.Container.ResolveAll<SaveSystem::ISaveHandler>()) {
        handler->Load(SaveSystem::JsonReadValueContainer(save));
    }
    EXPECT_EQ(Unlocked(*World.Games()), Names{"Slots"});
    for (const auto& handler : World.Container.ResolveAll<SaveSystem::IPostSaveHandler>()) {
        handler->OnLoaded();
    }
    EXPECT_EQ(Unlocked(*World.Games()),
              (Names{"Slots", "TwoCardsCoins", "TwoCardsTickets", "GuessCardCoins"}));
}

// Record is the JSON text stored under "MiniGames", and Loaded the games expected both after
// loading it and after saving it again.
struct RecordCase {
    const char* Name;
    const char* Record;
    Names Loaded;
};

TEST_F(HubTest, RecordsOfTheOldFormatsAreMigratedAndSavedBackInTheNewOne) {
    // The old forms do not all give the same games. The name "GuessCard" opens the coins and
    // tickets games, while the guess-card flag opens the stars game as well. The two-cards flag
    // and name together open stars and tickets but not coins. A null record or one of the wrong
    // type opens nothing.
    const RecordCase cases[] = {
        {"two-cards flag and name",
         R"({"TwoCardsUnlocked": true, "GuessCardUnlocked": false, "UnlockedGames": ["TwoCards"]})",
         {"TwoCardsStars", "TwoCardsTickets"}},
        {"old guess-card name",
         R"({"UnlockedGames": ["GuessCard", "Slots"]})",
         {"Slots", "GuessCardCoins", "GuessCardTickets"}},
        {"guess-card flag",
         R"({"GuessCardUnlocked": true, "UnlockedGames": []})",
         {"GuessCardCoins", "GuessCardTickets", "GuessCardStars"}},
        {"today's names",
         R"({"TwoCardsUnlocked": false, "GuessCardUnlocked": false, "UnlockedGames": ["Slots", "Slots"]})",
         {"Slots"}},
        {"no record", "null", {}},
        {"a damaged record", R"({"UnlockedGames": "Slots"})", {}},
    };
    const auto saver = Saver();
    ASSERT_NE(saver, nullptr);
    for (const RecordCase& c : cases) {
        // A game no record names shows that a load replaces the state and does not add to it, even
        // when the record is null or damaged.
        World.Games()->Unlock("Left over");
        SaveSystem::Json save = SaveSystem::Json::object();
        save["MiniGames"] = SaveSystem::Json::parse(c.Record);
        saver->Load(SaveSystem::JsonReadValueContainer(save));
        EXPECT_EQ(Unlocked(*World.Games()), c.Loaded) << c.Name;
        SaveSystem::JsonWriteValueContainer written;
        saver->Save(written);
        const auto& record = written.GetRoot().at("MiniGames");
        // The old flags are written as false, so the next load has nothing left to migrate and the
        // names alone carry the state.
        EXPECT_EQ(record.at("TwoCardsUnlocked"), false) << c.Name;
        EXPECT_EQ(record.at("GuessCardUnlocked"), false) << c.Name;
        const auto names = record.at("UnlockedGames").get<std::vector<std::string>>();
        EXPECT_EQ(Names(names.begin(), names.end()), c.Loaded) << c.Name;
    }
}

TEST_F(HubTest, OnlyAHardModeLifeKeepsTheUnlockedGames) {
    struct Case {
        const char* Name;
        bool HardMode;
        bool Bankrupt;
        bool Kept;
    };
    // HardMode alone decides; each of its values is tried with and without a bankruptcy.
    const Case cases[] = {{"hard mode", true, false, true},
                          {"a bankruptcy in hard mode", true, true, true},
                          {"a normal life", false, false, false},
                          {"a bankruptcy", false, true, false}};
    const auto saver = Saver();
    ASSERT_NE(saver, nullptr);
    for (const Case& c : cases) {
        // Unlocked anew for each case, since the case before may have cleared it.
        World.Games()->Unlock("Slots");
        SaveSystem::RestartSettings settings;
        settings.HardMode = c.HardMode;
        settings.Bankrupt = c.Bankrupt;
        saver->Restart(settings);
        EXPECT_EQ(World.Games()->IsUnlocked("Slots"), c.Kept) << c.Name;
    }
}

TEST_F(HubTest, ALockedGamesHintSaysWhatOpensIt) {
    const auto formatter = World.Container.Resolve<UnlockMessageFormatter>();
    EXPECT_EQ(formatter->GetMessage("Slots"), "Opens when you become Dishwasher");
    EXPECT_EQ(formatter->GetMessage("GuessCardStars"), "Opens when you become Legend of business");
    EXPECT_EQ(formatter->GetMessage("TwoCardsCar"), "Opens later in your career") << "no rule opens it";
    // The formatter was resolved before this text was set, so the new answer shows that it looks
    // the text up on each call.
    World.Table->Set("GUI/SlotsGuardMsg", "Spin once you have a job");
    EXPECT_EQ(formatter->GetMessage("Slots"), "Spin once you have a job") << "a game's own text comes first";

    // The job guards format the same text with the job alone, and read as well.
    const GameView::JobGuardUnlockInfo guard(World.Localization,
                                             GameCore::JobGuardInfo("Bank", *World.Jobs, "Job2.2"));
    EXPECT_EQ(guard.GetUnlockDescription(), "Opens when you become Sales agent");
}

TEST_F(HubTest, TheSlotsLayerReportsSlotsEachTimeItComesUpNotWhileItShows) {
    SlotsLayerNavigator navigator(di::Optional<Statistics::IReporter>(World.Reporter));
    engine::GameObject* layer = World.Engine->GetScenes().GetActiveScene().CreateObject("Layer");
    const GameView::GameLocation slots(GameView::GameLayer::Slots);
    EXPECT_EQ(navigator.GetLayers(), std::vector<GameView::GameLayer>{GameView::GameLayer::Slots});
    // Created and Active together make one report, and Activated makes the second; a layer that
    // merely stays up adds none.
    navigator.OpenLocation(layer->GetRectTransform(), GameView::GameLayerState::Created, slots);
    navigator.OpenLocation(layer->GetRectTransform(), GameView::GameLayerState::Active, slots);
    EXPECT_EQ(World.Reporter->Events.size(), 1u);
    navigator.OpenLocation(layer->GetRectTransform(), GameView::GameLayerState::Activated, slots);
    ASSERT_EQ(World.Reporter->Events.size(), 2u);
    EXPECT_EQ(World.Reporter->Events.back().Name, "slots");
    EXPECT_TRUE(World.Reporter->Events.back().Values.empty());
}

TEST(HubPartsTest, ARocketQuestDoneOpensTheStarsGuessCardGame) {
    auto state = std::make_shared<State>();
    MetaQuestUnlocker unlocker(state);
    // The other three quest events come first and must open nothing, so the game that appears can
    // only come from DidComplete.
    unlocker.DidRebuild("Engine", "Grade2");
    unlocker.DidFinishCooldown("Engine", "Grade2");
    unlocker.DidFinishMeta();
    EXPECT_TRUE(Unlocked(*state).empty());
    unlocker.DidComplete("Engine", "Grade2");
    EXPECT_EQ(Unlocked(*state), Names{"GuessCardStars"});
}

TEST(HubPartsTest, TheScreensRefreshWhenAnIntroStartsOrEndsAndWhenTheGuessCardStageStarts) {
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        int Posts = 0;
        void OnUpdate() override { ++Posts; }
    } counter;
    dispatcher->AddObserver(&counter, 0);
    UpdateVideoButtonTutorialHandler handler(dispatcher);
    struct Step {
        const char* What;
        std::string Started;
        bool Finished;
        int Posts;
    };
    // Posts is a running total. The end of an intro raises it to 1, while its start leaves it at
    // 0. The guess-card stage is the reverse: its start raises it to 2 and its end adds nothing.
    // OnStageFinished carries no name, so the handler has to remember which stage was started.
    const Step steps[] = {
        {"an intro starts", "TwoCardsCoinsIntro", false, 0},
        {"and ends", "", true, 1},
        {"another stage starts", "Slots", false, 1},
        {"and ends", "", true, 1},
        {"the guess-card stage starts", "GuessCard", false, 2},
        {"and ends", "", true, 2},
    };
    for (const Step& step : steps) {
        if (!step.Started.empty()) {
            handler.OnStageStarted(step.Started);
        }
        if (step.Finished) {
            handler.OnStageFinished();
        }
        EXPECT_EQ(counter.Posts, step.Posts) << step.What;
    }
    // The counter lives on the stack, so it leaves the dispatcher before it goes out of scope.
    dispatcher->RemoveObserver(&counter);
}

}  // namespace
}  // namespace MiniGames
