/*
 * Runs the survey end to end in a real container, with only the dialogs and the attribution
 * reporter replaced by recording doubles. A test takes a job to trigger the survey, starts the
 * task, then plays the player by calling the callbacks the session handed to the dialogs. Results
 * are read from the opened dialogs, the reported events, the summary and the saved JSON. A
 * parameterized test covers loading stored records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItem.h"
#include "di/Container.h"
#include "frame/save/SaveJson.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/bonuses/survey/ISurveyDialogs.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveyInstaller.h"
#include "rewards/bonuses/survey/SurveySaveHandler.h"
#include "rewards/bonuses/survey/SurveySession.h"
#include "rewards/bonuses/survey/SurveySummary.h"
#include "rewards/bonuses/testing/RecordingReporters.h"
#include "shell/tasks/ITask.h"

namespace SurveySystem {
namespace {

using RewardSystem::Testing::RecordingAppsFlyer;

// A minimal item: the trigger gets only a name, chosen by the test, and the fixed category "Job".
class Job final : public GameCore::IItem {
public:
    explicit Job(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category = "Job";
};

// The dialogs as a player would meet them: the test answers what is open.
class ScriptedDialogs final : public ISurveyDialogs {
public:
    void OpenStart(std::function<void()> onConfirmed) override {
        Opened.push_back("SurveyStart");
        // The callback is stored and not run, so the test decides when the player confirms.
        Confirm = std::move(onConfirmed);
    }
    void OpenQuestion(std::shared_ptr<Question> question, std::function<void()> onCompleted) override {
        // A null question is logged as "none", so a wrong index shows up in the comparison of
        // opened dialogs.
        Opened.push_back("SurveyQuestion " + (question ? question->Identifier : std::string("none")));
        Current = std::move(question);
        Complete = std::move(onCompleted);
    }
    void Close() override { Opened.push_back("close"); }

    // Selects and then completes, as a player would choose an answer and press the button. A
    // question must already be open, since Current is used unchecked.
    void Answer(int index) {
        Current->SelectAnswer(index);
        Complete();
    }

    std::vector<std::string> Opened;
    std::function<void()> Confirm;
    std::function<void()> Complete;
    std::shared_ptr<Question> Current;
};

// The survey installed in a container of its own, as no list of the game installs it.
struct SurveyWorld {
    SurveyWorld() {
        // The doubles are bound before anything is resolved, so the survey's objects are created
        // with them.
        Container.Bind<ISurveyDialogs>().FromInstance(Dialogs);
        Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(AppsFlyer);
        SurveyInstaller().InstallBindings(Container);
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            Save = std::dynamic_pointer_cast<SurveySaveHandler>(handler);
        }
        // Taking the front relies on the installer binding at least one task and one items
        // processor.
        Task = Container.ResolveAll<GameTasks::ITask>().front();
        Trigger = Container.ResolveAll<GameCore::ICategoryItemsProcessor>().front();
    }
    // The reference outlives the temporary pointer, so this relies on the container keeping one
    // shared Survey. The same holds for Summary.
    Survey& TheSurvey() { return *Container.Resolve<Survey>(); }
    SurveySummary& Summary() { return *Container.Resolve<SurveySummary>(); }
    void TakeJob(const char* name) { Trigger->Activate(std::make_shared<Job>(name)); }

    std::shared_ptr<ScriptedDialogs> Dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingAppsFlyer> AppsFlyer = std::make_shared<RecordingAppsFlyer>();
    di::Container Container;
    std::shared_ptr<SurveySaveHandler> Save;
    std::shared_ptr<GameTasks::ITask> Task;
    std::shared_ptr<GameCore::ICategoryItemsProcessor> Trigger;
};

TEST(SurveyTest, TheTargetJobStartsTheSurveyAndItsTaskHoldsTheQueueUntilTheLastAnswer) {
    SurveyWorld world;
    // Another job of the same category must not trigger the survey.
    world.TakeJob("Job3.3");
    EXPECT_FALSE(world.Task->IsReady("Main"));
    world.TakeJob("Job3.4");
    ASSERT_TRUE(world.Task->IsReady("Anywhere"));
    EXPECT_EQ(world.Task->Priority(), 1);
    EXPECT_TRUE(world.Task->DoNotRemove());

    world.Task->Start("Main");
    world.Dialogs->Confirm();
    world.Dialogs->Complete();  // no answer yet: the question stays
    EXPECT_EQ(world.Dialogs->Opened, (std::vector<std::string>{"SurveyStart", "SurveyQuestion Gender"}));
    // Index 1 is Female. One question is still open after it, so the task must not be completed
    // yet.
    world.Dialogs->Answer(1);
    EXPECT_FALSE(world.Task->IsCompleted());
    // Index 5 is the open range that starts at 66.
    world.Dialogs->Answer(5);
    EXPECT_TRUE(world.Task->IsCompleted());
    EXPECT_EQ(world.Dialogs->Opened, (std::vector<std::string>{"SurveyStart", "SurveyQuestion Gender",
                                                               "SurveyQuestion Age", "close"}));
    EXPECT_EQ(world.AppsFlyer->Events, (std::vector<std::string>{"Gender value=Female", "Age value=66+"}));
    EXPECT_EQ(world.Summary().Gender, Gender::Female);
    EXPECT_EQ(world.Summary().Age, AgeRange::Over(66));
    // 4294967295 is the largest 32-bit unsigned value; the open range is saved with it as its
    // maximum.
    EXPECT_EQ(
        SaveSystem::testing::SaveOf(*world.Save).dump(),
        R"({"Survey":{"IsActive":false,"AtteptsCount":1,"UserGender":"Female","UserStartAge":66,"UserMaxAge":4294967295}})");

    // The finished attempt was counted, so the same job no longer activates the survey.
    world.TakeJob("Job3.4");
    EXPECT_FALSE(world.Task->IsReady("Main")) << "never offered again";
}

TEST(SurveyTest, SkippingBothLeavesTheSummaryUnknown) {
    SurveyWorld world;
    // Set beforehand to show that completing the survey clears an old value even when the question
    // is skipped.
    world.Summary().Gender = Gender::Male;
    world.TakeJob("Job3.4");
    world.Task->Start("Main");
    world.Dialogs->Confirm();
    // The skip answer is index 3 for gender and index 6 for age.
    world.Dialogs->Answer(3);
    world.Dialogs->Answer(6);
    EXPECT_EQ(world.AppsFlyer->Events,
              (std::vector<std::string>{"Gender value=PreferNotToSay", "Age value=PreferNotToSay"}));
    // The unknown age is saved as 0 and 0, which loads as unknown again because the start is not
    // below the maximum.
    EXPECT_EQ(
        SaveSystem::testing::SaveOf(*world.Save).dump(),
        R"({"Survey":{"IsActive":false,"AtteptsCount":1,"UserGender":"Unknown","UserStartAge":0,"UserMaxAge":0}})");
}

// Unlike a trigger after completion, one that comes while the survey is still active resets it:
// the answer is gone and the survey stays active.
TEST(SurveyTest, TakingTheJobAgainWhileItRunsClearsTheAnswers) {
    SurveyWorld world;
    world.TakeJob("Job3.4");
    world.TheSurvey().GetQuestion(0)->SelectAnswer(0);
    world.TakeJob("Job3.4");
    EXPECT_FALSE(world.TheSurvey().GetQuestion(0)->HasAnswer());
    EXPECT_TRUE(world.TheSurvey().IsActive);
}

// One stored record and the gender and age it has to load as.
struct StoredCase {
    const char* Gender;
    std::uint32_t Start;
    std::uint32_t Max;
    SurveySystem::Gender Expected;
    AgeRange ExpectedAge;
};

class SurveyRecordTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(SurveyRecordTest, LoadsWhatParsesAndUnknownOtherwise) {
    SurveyWorld world;
    SaveSystem::testing::LoadInto(*world.Save, SaveSystem::Json{{"Survey",
                                                                 {{"IsActive", true},
                                                                  {"AtteptsCount", 0},
                                                                  {"UserGender", GetParam().Gender},
                                                                  {"UserStartAge", GetParam().Start},
                                                                  {"UserMaxAge", GetParam().Max}}}});
    EXPECT_EQ(world.Summary().Gender, GetParam().Expected);
    EXPECT_EQ(world.Summary().Age, GetParam().ExpectedAge);
    EXPECT_TRUE(world.TheSurvey().IsActive);
    // Restart is called on a loaded, active survey to show that it leaves the survey untouched.
    world.Save->Restart(SaveSystem::RestartSettings{});
    EXPECT_TRUE(world.TheSurvey().IsActive) << "a new life keeps it";
}

// Gender and age are judged apart: "Robot" is no known gender, yet its range from 66 is kept.
// Equal bounds, 30 and 30, make no range.
INSTANTIATE_TEST_SUITE_P(
    Survey, SurveyRecordTest,
    ::testing::Values(StoredCase{"NonBinary", 18, 24, Gender::NonBinary, AgeRange{18, 24}},
                      StoredCase{"Robot", 66, 4294967295u, Gender::Unknown, AgeRange::Over(66)},
                      StoredCase{"", 30, 30, Gender::Unknown, AgeRange::Unknown()}));

TEST(SurveyTest, AMissingRecordReadsAsNeverAttempted) {
    SurveyWorld world;
    // With no "Survey" key there is no stored state, so the defaults of State apply.
    SaveSystem::testing::LoadInto(*world.Save, SaveSystem::Json::object());
    EXPECT_FALSE(world.TheSurvey().IsActive);
    EXPECT_EQ(world.TheSurvey().AttemptsCount, 0);
    EXPECT_EQ(world.Summary().Gender, Gender::Unknown);
}

}  // namespace
}  // namespace SurveySystem
