/*
 * Checks how passed stages are saved, loaded, kept over a restart and turned into answers, events
 * and open features. The save and guard tests build their own progress object and work on it
 * directly, while the TutorialEventsTest cases go through a whole TutorialWorld, so that stage
 * reports travel by the starter and the handlers. Recorder classes turn calls into strings, and
 * each test compares the full list, which catches extra calls as well as absent ones.
 */
#include "tutorial/stages/TutorialProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/guards/IGuard.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/ValueContainers.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "tutorial/handlers/TutorialHandlers.h"
#include "tutorial/stages/SaveHandler.h"
#include "tutorial/stages/TutorialGuard.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Events = std::vector<std::string>;

// Adds a suffix when an event comes with parameters, so a match with the bare name also proves
// that none were sent.
class AttributionRecorder final : public Statistics::IAppsFlyerReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        Events.push_back(std::string(eventName) + (parameters.empty() ? "" : " with parameters"));
    }
    std::vector<std::string> Events;
};

// The "Tutorial" record as the save file holds it.
std::string Saved(SaveHandler& handler) {
    SaveSystem::JsonWriteValueContainer container;
    handler.Save(container);
    return container.GetRoot().dump();
}

TEST(TutorialSaveTest, PassedStagesRoundTripAndTheRunningStageIsNotSaved) {
    auto progress = std::make_shared<TutorialProgress>();
    progress->MarkStageAsPassed("Intro");
    progress->MarkStageAsPassed("AccommodationIntro");
    // Marked a second time on purpose: the set keeps one entry. The saved names come out sorted,
    // as std::set orders them, so AccommodationIntro precedes Intro although it was passed later.
    progress->MarkStageAsPassed("Intro");
    progress->StartStage("FoodIntro");
    SaveHandler handler(progress);
    const std::string saved = Saved(handler);
    EXPECT_EQ(saved, R"({"Tutorial":{"PassedStages":["AccommodationIntro","Intro"]}})");

    auto loaded = std::make_shared<TutorialProgress>();
    // Passed before the load and absent from the expected set: loading replaces the passed stages
    // and does not add to them.
    loaded->MarkStageAsPassed("Stale");
    SaveHandler reader(loaded);
    const SaveSystem::Json json = SaveSystem::Json::parse(saved);
    reader.Load(SaveSystem::JsonReadValueContainer(json));
    EXPECT_EQ(loaded->GetAllPassedStages(), (TutorialProgress::Stages{"AccommodationIntro", "Intro"}));
    EXPECT_FALSE(loaded->IsRunning());
}

TEST(TutorialSaveTest, AMissingOrDamagedRecordLoadsAsNothingPassed) {
    // Three shapes: no record at all, a string where the list belongs, and a number where the
    // record belongs. Intro is passed before each load, so an empty set shows that the load
    // cleared it and did not just leave the progress alone.
    for (const char* json : {R"({})", R"({"Tutorial":{"PassedStages":"Intro"}})", R"({"Tutorial":7})"}) {
        auto progress = std::make_shared<TutorialProgress>();
        progress->MarkStageAsPassed("Intro");
        SaveHandler handler(progress);
        const SaveSystem::Json parsed = SaveSystem::Json::parse(json);
        handler.Load(SaveSystem::JsonReadValueContainer(parsed));
        EXPECT_TRUE(progress->GetAllPassedStages().empty()) << json;
    }
}

TEST(TutorialSaveTest, ABankruptcyOrAHardModeLifeKeepsThePassedStages) {
    struct Case {
        const char* Name;
        bool Bankrupt;
        bool HardMode;
        bool Kept;
    };
    // Either flag alone keeps the passed stages; they are cleared only when both are false.
    for (const Case& c : {Case{"new life", false, false, false}, Case{"bankruptcy", true, false, true},
                          Case{"hard mode", false, true, true}, Case{"both", true, true, true}}) {
        auto progress = std::make_shared<TutorialProgress>();
        progress->MarkStageAsPassed("MainPartEnd");
        SaveHandler handler(progress);
        SaveSystem::RestartSettings settings;
        settings.Bankrupt = c.Bankrupt;
        settings.HardMode = c.HardMode;
        handler.Restart(settings);
        EXPECT_EQ(progress->IsMainTutorCompleted(), c.Kept) << c.Name;
    }
}

class TutorialEventsTest : public ::testing::Test {
protected:
    TutorialEventsTest() {
        // Members are initialised before this body runs, so Attribution already holds its recorder
        // here although it is declared after World.
        World.Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(Attribution);
        World.Start();
    }

    Testing::TutorialWorld World;
    std::shared_ptr<AttributionRecorder> Attribution = std::make_shared<AttributionRecorder>();
};

// Only the stage's own report completes the main tutorial with its event and effects.
TEST_F(TutorialEventsTest, MarkingTheMainPartEndThroughTheStageSendsTheCompletionOnce) {
    World.AddFinishingStage("MainPartEnd");
    // This stage finishes in the same run, after MainPartEnd. One event and one update at the end
    // show that an ordinary stage's finish adds neither.
    World.AddFinishingStage("After");
    int updates = 0;
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        int* Count;
        explicit Counter(int* count) : Count(count) {}
        void OnUpdate() override { ++*Count; }
    };
    auto counter = std::make_shared<Counter>(&updates);
    World.Dispatcher->AddObserver(counter.get(), 0);

    World.Report("Main");
    World.Tick(4);
    EXPECT_TRUE(World.Progress()->IsMainTutorCompleted());
    EXPECT_EQ(Attribution->Events, (Events{"tutorial_completion"}));
    EXPECT_EQ(updates, 1);
    // The dispatcher was given a raw pointer, so the observer is taken off before counter, a
    // local, is destroyed ahead of World.
    World.Dispatcher->RemoveObserver(counter.get());
}

// The same mark as in the test above, but set by the load with no stage reported: the progress
// reads as completed and the recorder stays empty.
TEST_F(TutorialEventsTest, MarkingTheMainPartEndByLoadSendsNothing) {
    SaveHandler handler(World.Progress());
    const SaveSystem::Json saved =
        SaveSystem::Json::parse(R"({"Tutorial":{"PassedStages":["MainPartEnd"]}})");
    handler.Load(SaveSystem::JsonReadValueContainer(saved));
    EXPECT_TRUE(World.Progress()->IsMainTutorCompleted());
    EXPECT_TRUE(Attribution->Events.empty());
}

// No stage script is listed yet: what it gates stays open, and nothing unpassed is saved.
TEST_F(TutorialEventsTest, AnUnlistedStageReadsAsPassedAndIsNotSaved) {
    constexpr std::string_view Unlisted = "ALessonNotInThisBuild";
    auto info = World.Container.Resolve<ITutorialProgress>();
    EXPECT_TRUE(info->IsPassed(Unlisted));
    SaveHandler handler(World.Progress());
    EXPECT_EQ(Saved(handler), R"({"Tutorial":{"PassedStages":[]}})");

    // Each change of an answer moves the revision that the badges keep their answers by.
    const std::uint64_t listedBefore = info->Revision();
    // The stage count sits in the upper 32 bits of the revision. With a progress revision of 1,
    // going from no stages to one moves the value from 1 to 4294967297, though no passed mark has
    // changed.
    World.AddFinishingStage(std::string(Unlisted));
    EXPECT_FALSE(info->IsPassed(Unlisted));
    const std::uint64_t passedBefore = info->Revision();
    EXPECT_NE(passedBefore, listedBefore);
    World.Progress()->MarkStageAsPassed(Unlisted);
    EXPECT_TRUE(info->IsPassed(Unlisted));
    const std::uint64_t passed = info->Revision();
    EXPECT_NE(passed, passedBefore);
    // The set already holds the name, so the insertion reports nothing new and the revision stays.
    World.Progress()->MarkStageAsPassed(Unlisted);
    EXPECT_EQ(info->Revision(), passed) << "passing it again changes nothing";
    // The reset takes the passed mark away but not the stage from the list, so it now reads as not
    // passed, and the revision moves on rather than back to an earlier value.
    World.Progress()->Reset();
    EXPECT_FALSE(info->IsPassed(Unlisted));
    EXPECT_NE(info->Revision(), passed);
}

// The first recorder is handed over twice, in the constructor and by AddHandler, yet it hears the
// start of A once. After its removal the second one alone hears the rest, which also shows that
// removing one handler leaves the other in place.
TEST(TutorialEventsDispatcherTest, HandlersHearInOrderOnceEachUntilRemoved) {
    auto first = std::make_shared<Testing::EventsRecorder>();
    Testing::EventsRecorder second;
    TutorialEventsDispatcher dispatcher({first});
    dispatcher.AddHandler(&second);
    dispatcher.AddHandler(first.get());
    dispatcher.OnStageStarted("A");
    dispatcher.RemoveHandler(first.get());
    dispatcher.OnStepFinished("A", "Tap");
    dispatcher.OnStageMarkedFinished("A");
    dispatcher.OnStageFinished();
    EXPECT_EQ(first->Events, (Events{"started A"}));
    EXPECT_EQ(second.Events, (Events{"started A", "step A/Tap", "marked A", "finished"}));
}

// Stands for the normal rule with a set answer. Its tag differs from the one given to
// TutorialGuard, so the tag check below shows that the guard returns its own and not the wrapped
// one.
class FixedGuard final : public GameCore::IGuard {
public:
    explicit FixedGuard(bool open) : m_Open(open) {}
    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return m_Open; }

private:
    std::string m_Tag = "Normal";
    bool m_Open;
};

TEST(TutorialGuardTest, TheStageOpensTheFeatureOnlyWithTheTutorialOn) {
    struct Case {
        bool ShowTutorial;
        bool Passed;
        bool Normal;
        bool Open;
    };
    // The first and fourth cases differ only in the switch: the passed stage opens the feature
    // with the tutorial on and counts for nothing with it off. The third case shows that an
    // unpassed stage does not close what the normal rule opens.
    for (const Case& c :
         {Case{true, true, false, true}, Case{true, false, false, false}, Case{true, false, true, true},
          Case{false, true, false, false}, Case{false, false, true, true}}) {
        auto progress = std::make_shared<TutorialProgress>();
        if (c.Passed) {
            progress->MarkStageAsPassed("Store");
        }
        auto state = std::make_shared<ProjectUtils::GameState>();
        state->ShowTutorial = c.ShowTutorial;
        TutorialGuard guard("Store", "Store", std::make_shared<FixedGuard>(c.Normal), progress, state);
        EXPECT_EQ(guard.IsAvailable(), c.Open) << c.ShowTutorial << c.Passed << c.Normal;
        EXPECT_EQ(guard.Tag(), "Store");
    }
}

// The guard keeps the stage's answer between asks: it must still see every pass and a new life.
TEST(TutorialGuardTest, AGuardAskedBeforeFollowsThePassAndTheReset) {
    auto progress = std::make_shared<TutorialProgress>();
    auto state = std::make_shared<ProjectUtils::GameState>();
    state->ShowTutorial = true;
    TutorialGuard guard("Store", "Store", std::make_shared<FixedGuard>(false), progress, state);
    EXPECT_FALSE(guard.IsAvailable());
    // Another stage moves the revision from 1 to 2, so the guard looks its own stage up again and
    // still finds it not passed.
    progress->MarkStageAsPassed("Other");
    EXPECT_FALSE(guard.IsAvailable());
    progress->MarkStageAsPassed("Store");
    EXPECT_TRUE(guard.IsAvailable());
    // The switch is read on every ask and does not touch the revision: the kept answer is still
    // true here, but it is not used and the normal guard's false decides.
    state->ShowTutorial = false;
    EXPECT_FALSE(guard.IsAvailable());
    state->ShowTutorial = true;
    // With the switch on again, only the reset can explain the false below: it moves the revision
    // from 3 to 4, and the guard drops the pass it had kept.
    progress->Reset();
    EXPECT_FALSE(guard.IsAvailable());
}

class ReporterRecorder final : public Statistics::IReporter {
public:
    // std::get throws when the step parameter holds another type than a string, so a change of
    // that type fails the test.
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        Events.push_back(std::string(eventName) + " " + std::get<std::string>(parameters.At("step")));
    }
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<std::string> Events;
};

// The start and the finish of the stage go through the same handler but leave no event; only the
// finished step does.
TEST(StepsReporterTest, EveryFinishedStepIsAnEvent) {
    auto reporter = std::make_shared<ReporterRecorder>();
    StepsReporter steps{di::Optional<Statistics::IReporter>(reporter)};
    steps.OnStageStarted("A");
    steps.OnStepFinished("A", "OpenShop");
    steps.OnStageFinished();
    EXPECT_EQ(reporter->Events, (Events{"tutor_step OpenShop"}));
}

}  // namespace
}  // namespace Tutorial
