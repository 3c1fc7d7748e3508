/*
 * Tests the last chance from the countdown to its outcome, and the texts and numbers shown after a
 * lost life. The fixture wires real handlers to recording fakes: the dispatcher tells the reporter
 * and the performer, and the performer starts the resurrection or opens a scene. The resurrection
 * then runs its own handlers over the shared welfare, lifetime and game state and posts one
 * update. The timer, the reason formatter and the info object are tested apart from the fixture,
 * with a hand-driven clock and fixed values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gameover/GameOverInfo.h"
#include "core/gameover/GameOverPerformer.h"
#include "core/gameover/GameOverReasonFormatter.h"
#include "core/gameover/GameOverTimer.h"
#include "core/gameover/GameStateResurrectionHandler.h"
#include "core/gameover/ILastChanceHandler.h"
#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/LastChanceDispatcher.h"
#include "core/gameover/LifeTimeResurrectionHandler.h"
#include "core/gameover/Resurrection.h"
#include "core/gameover/ResurrectionReporter.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/gameover/WelfareResurrectionHandler.h"
#include "core/loop/GameOver.h"
#include "core/welfare/LifeEnergy.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "frame/save/ValueContainers.h"

namespace GameCore {
namespace {

class RecordingReporter final : public Statistics::IReporter {
public:
    // Keeps each event as name and status, such as "last_chance:help". An event without a status
    // ends in the colon, and a status that is not a string makes std::get throw.
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        const auto status = parameters.Find("status");
        Events.push_back(std::string(eventName) + ":" +
                         (status != parameters.end() ? std::get<std::string>(status->second) : ""));
    }
    void SetUserProps(const Statistics::UserProps&) override {}

    std::vector<std::string> Events;
};

class RecordingSceneTransfer final : public ProjectUtils::ISceneTransfer {
public:
    // The exclamation mark records a synchronous open, so a test comparing with "GameOver" also
    // proves that the scene was opened asynchronously.
    void OpenGameScene(bool async, Completion) override { Opened.push_back(async ? "Game" : "Game!"); }
    void OpenNewGameScene(bool, Completion) override { Opened.push_back("NewGame"); }
    void OpenGameOverScene(bool async, Completion) override {
        Opened.push_back(async ? "GameOver" : "GameOver!");
    }

    std::vector<std::string> Opened;
};

class OrderHandler final : public IResurrectionHandler {
public:
    OrderHandler(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void OnResurrection(ResurrectionSource source) override {
        m_Log.push_back(m_Name + (source == ResurrectionSource::Video ? ":Video" : ":InApp"));
    }

private:
    // Held by reference, so the log must outlive the handler. In the fixture m_Log is declared
    // before m_Resurrection and is therefore destroyed after it.
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

// A finished life with the handlers the game binds, in their order.
class LastChanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts as finished, so that an Active status later can only come from a resurrection.
        m_State->Status = ProjectUtils::GameStatus::Finished;
        m_Updates->AddObserver(&m_Observer, 0);
        // The logging handler comes last, so its entry shows that the run got past the welfare,
        // lifetime and state handlers. The small welfare amount is 30, the small life amount 6 and
        // the large one five years of energy.
        m_Resurrection = std::make_shared<Resurrection>(
            std::vector<std::shared_ptr<IResurrectionHandler>>{
                std::make_shared<WelfareResurrectionHandler>(m_Welfare, 30.0),
                std::make_shared<LifeTimeResurrectionHandler>(m_LifeTime, 6.0, LifeEnergy::ToEnergy(5)),
                std::make_shared<GameStateResurrectionHandler>(m_State),
                std::make_shared<OrderHandler>(m_Log, "after"),
            },
            m_Updates);
        m_ReporterHandler = std::make_shared<ResurrectionReporter>(Reporter());
        // Two chains meet here: the dispatcher calls the reporter and the performer, and the
        // performer in turn runs m_Resurrection with its own handlers.
        m_Dispatcher =
            std::make_shared<LastChanceDispatcher>(std::vector<std::shared_ptr<ILastChanceHandler>>{
                m_ReporterHandler, std::make_shared<GameOverPerformer>(m_Scenes, m_Resurrection)});
    }

    // Casts to the interface pointer first, which leaves a single conversion into di::Optional.
    // Every reporter handler built from this shares m_Reporter, so their events add up in one
    // list.
    di::Optional<Statistics::IReporter> Reporter() const {
        return std::shared_ptr<Statistics::IReporter>(m_Reporter);
    }

    struct CountingObserver final : ProjectUtils::IUpdateDispatcher::IObserver {
        void OnUpdate() override { ++Count; }
        int Count = 0;
    };

    std::shared_ptr<ProjectUtils::GameState> m_State = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<WelfareGroup> m_Welfare = std::make_shared<WelfareGroup>();
    std::shared_ptr<LifeTime> m_LifeTime = std::make_shared<LifeTime>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<RecordingReporter> m_Reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<RecordingSceneTransfer> m_Scenes = std::make_shared<RecordingSceneTransfer>();
    CountingObserver m_Observer;
    std::vector<std::string> m_Log;
    std::shared_ptr<Resurrection> m_Resurrection;
    std::shared_ptr<ResurrectionReporter> m_ReporterHandler;
    std::shared_ptr<LastChanceDispatcher> m_Dispatcher;
};

// Health goes from 0 to 30 and happiness from 40 to 70: both gain the 30, although only health had
// run out. The call goes through the dispatcher, so the report and the resurrection are checked
// together.
TEST_F(LastChanceTest, VideoRestoresWhatRanOutByTheSmallAmounts) {
    m_Welfare->Health()->Set(0.0);
    m_Welfare->Happiness()->Set(40.0);
    m_LifeTime->Set(40, 20.0);

    m_Dispatcher->Resurrect();

    EXPECT_DOUBLE_EQ(m_Welfare->Health()->Value(), 30.0);
    EXPECT_DOUBLE_EQ(m_Welfare->Happiness()->Value(), 70.0);
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 20.0) << "the life was not over";
    EXPECT_EQ(m_State->Status, ProjectUtils::GameStatus::Active);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"after:Video"})) << "later handlers follow, once";
    EXPECT_EQ(m_Observer.Count, 1) << "one update after all handlers";
    EXPECT_EQ(m_Reporter->Events, (std::vector<std::string>{"last_chance:help"}));
    EXPECT_TRUE(m_Scenes->Opened.empty());
}

// Energy 0 at age 80 becomes 60, five years of twelve months, while welfare at 50 and 50 stays as
// it was.
TEST_F(LastChanceTest, PurchaseRestoresFiveYearsAndLeavesFullWelfareAlone) {
    m_Welfare->Health()->Set(50.0);
    m_Welfare->Happiness()->Set(50.0);
    m_LifeTime->Set(80, 0.0);

    // Called directly and not through the dispatcher, so the reporter handler is never told and no
    // event is logged.
    m_Resurrection->Resurrect(ResurrectionSource::InApp);

    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 60.0);
    EXPECT_DOUBLE_EQ(m_Welfare->Health()->Value(), 50.0);
    EXPECT_DOUBLE_EQ(m_Welfare->Happiness()->Value(), 50.0);
    EXPECT_EQ(m_State->Status, ProjectUtils::GameStatus::Active);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"after:InApp"}));
    EXPECT_TRUE(m_Reporter->Events.empty()) << "in-app resurrections report nothing";
}

// One empty value is enough: happiness at 0 brings health from 10 to 100 as well. The energy of
// 100 had not run out and gets nothing added.
TEST_F(LastChanceTest, PurchaseFillsAnEmptyWelfare) {
    m_Welfare->Health()->Set(10.0);
    m_Welfare->Happiness()->Set(0.0);
    m_LifeTime->Set(30, 100.0);
    m_Resurrection->Resurrect(ResurrectionSource::InApp);
    EXPECT_DOUBLE_EQ(m_Welfare->Health()->Value(), 100.0);
    EXPECT_DOUBLE_EQ(m_Welfare->Happiness()->Value(), 100.0);
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 100.0);
}

// The list holds a single event, so starting the countdown reports nothing by itself; the pass
// comes with the game over. No resurrection runs, hence the status stays Finished.
TEST_F(LastChanceTest, LostCountdownOpensTheGameOverSceneAndReportsPass) {
    m_Dispatcher->StartTimer();
    m_Dispatcher->GameOver();
    EXPECT_EQ(m_Scenes->Opened, (std::vector<std::string>{"GameOver"})) << "asynchronously";
    EXPECT_EQ(m_Reporter->Events, (std::vector<std::string>{"last_chance:pass"}));
    EXPECT_EQ(m_State->Status, ProjectUtils::GameStatus::Finished);
}

// Follows the unfinished countdown through a save: the flag is written, loaded by a second
// reporter, kept while the report is owed, and gone once the pass is sent.
TEST_F(LastChanceTest, CountdownCutShortIsReportedLostOnceOnTheNextStart) {
    m_Dispatcher->StartTimer();
    SaveSystem::JsonWriteValueContainer written;
    m_ReporterHandler->Save(written);
    const SaveSystem::Json save = written.GetRoot();
    // Fatal on failure, because everything below loads this save. The default of false turns an
    // absent key into a failed check instead of an exception.
    ASSERT_EQ(save.value("LastChanceActivated", false), true);

    // The next run: the save is loaded before the services are up.
    ResurrectionReporter next(Reporter());
    next.Load(SaveSystem::JsonReadValueContainer(save));
    EXPECT_TRUE(m_Reporter->Events.empty());
    SaveSystem::JsonWriteValueContainer pending;
    next.Save(pending);
    EXPECT_TRUE(pending.GetRoot().contains("LastChanceActivated")) << "still owed";
    next.OnServicesInitialized();
    EXPECT_EQ(m_Reporter->Events, (std::vector<std::string>{"last_chance:pass"}));
    SaveSystem::JsonWriteValueContainer after;
    next.Save(after);
    EXPECT_FALSE(after.GetRoot().contains("LastChanceActivated"));

    // A load after the services are up reports at once.
    ResurrectionReporter late(Reporter());
    late.OnServicesInitialized();
    late.Load(SaveSystem::JsonReadValueContainer(save));
    // Two in total, since the shared recorder still holds the pass sent by the reporter above.
    EXPECT_EQ(m_Reporter->Events.size(), 2u);
}

TEST_F(LastChanceTest, NothingIsSavedWithoutARunningCountdown) {
    SaveSystem::JsonWriteValueContainer written;
    m_ReporterHandler->Save(written);
    EXPECT_FALSE(written.GetRoot().contains("LastChanceActivated"));
    // Braces are needed: with parentheses this line would declare a function instead of an object.
    ResurrectionReporter unbound{di::Optional<Statistics::IReporter>()};
    unbound.OnStartTimer();
    unbound.OnGameOver();  // no reporter: nothing to tell, nothing breaks
}

TEST(GameOverTimerTest, CountsDownOnItsClock) {
    // The clock lambda captures this by reference, so adding to it moves the timer's time without
    // waiting.
    double now = 1000.0;
    GameOverTimer timer([&] { return now; }, 10.0);
    EXPECT_FALSE(timer.IsActive()) << "not active until started";
    EXPECT_DOUBLE_EQ(timer.GetRemainDuration(), 0.0);
    timer.Start();
    EXPECT_TRUE(timer.IsActive());
    now += 7.0;
    EXPECT_NEAR(timer.GetCompletionPercents(), 0.7, 1e-9);
    EXPECT_NEAR(timer.GetRemainDuration(), 3.0, 1e-9);
    // Restarted at 1007, the countdown ends at 1017. The 12 seconds added next lead to 1019, past
    // the end, where completion stops at 1 and the remainder at 0.
    timer.Start();
    EXPECT_DOUBLE_EQ(timer.GetRemainDuration(), 10.0) << "a restart counts the full time again";
    now += 12.0;
    EXPECT_FALSE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.GetCompletionPercents(), 1.0);
    EXPECT_DOUBLE_EQ(timer.GetRemainDuration(), 0.0);
}

class FixedProgress final : public MetaGame::IQuestsProgressInfo {
public:
    double GetCompletionProgress01() const override { return 0.999; }
    bool IsCompleted() const override { return false; }
};

// One life at its end and the key expected on the first line. LifeEnergy is in months, and the
// title becomes the test's name, so it must be unique and made of letters, digits or underscores.
struct ReasonCase {
    const char* Title;
    double Health;
    double Happiness;
    double LifeEnergy;
    const char* Reason;
};

class GameOverReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(GameOverReasonTest, FirstThingThatRanOutIsTheReason) {
    const ReasonCase& c = GetParam();
    auto state = std::make_shared<ProjectUtils::GameState>();
    auto welfare = std::make_shared<WelfareGroup>();
    auto lifeTime = std::make_shared<LifeTime>();
    welfare->Health()->Set(c.Health);
    welfare->Happiness()->Set(c.Happiness);
    lifeTime->Set(71, c.LifeEnergy);
    GameOverInfo info(state, welfare, lifeTime, {});
    // Without a localization the formatter prints the keys themselves, so the expectation needs no
    // translated text.
    GameOverReasonFormatter formatter{di::Optional<LocalizationUtils::Localization>()};
    EXPECT_EQ(formatter.Print(info), std::string(c.Reason) + "\nGUI/GameOverMessage");
}

// The first case has happiness at exactly 0, yet health wins: 0.6 truncates to 0 and is looked at
// earlier. The second has both years and happiness at 0 and names the years. The last expects an
// empty first line.
INSTANTIATE_TEST_SUITE_P(Cases, GameOverReasonTest,
                         ::testing::Values(ReasonCase{"HealthTruncatesBeforeHappiness", 0.6, 0.0, 30.0,
                                                      "GUI/NoHealth"},
                                           ReasonCase{"NoYearsLeftWins", 12.0, 0.0, 0.0, "GUI/NoYearsLeft"},
                                           ReasonCase{"Happiness", 50.0, 0.4, 30.0, "GUI/NoHappiness"},
                                           ReasonCase{"NothingRanOut", 50.0, 50.0, 30.0, ""}),
                         [](const auto& info) { return std::string(info.param.Title); });

// Age 71 with 13 months left gives 2 years left and 73 in all. Health 12.9 and happiness 0.6 are
// cut to 12 and 0, unlike the months, which round up.
TEST(GameOverInfoTest, ReadsTheFinishedLife) {
    auto state = std::make_shared<ProjectUtils::GameState>();
    state->HardMode = true;
    auto welfare = std::make_shared<WelfareGroup>();
    auto lifeTime = std::make_shared<LifeTime>();
    welfare->Health()->Set(12.9);
    welfare->Happiness()->Set(0.6);
    lifeTime->Set(71, 13.0);
    GameOverInfo info(state, welfare, lifeTime,
                      std::shared_ptr<MetaGame::IQuestsProgressInfo>(std::make_shared<FixedProgress>()));
    EXPECT_EQ(info.GetHealth(), 12u);
    EXPECT_EQ(info.GetHappiness(), 0u);
    EXPECT_EQ(info.GetYearsLeft(), 2u) << "13 months round up";
    EXPECT_EQ(info.GetMaxYears(), 73u);
    EXPECT_TRUE(info.IsHardMode());
    // Dereferencing is valid only because a progress source was passed in above.
    EXPECT_DOUBLE_EQ(*info.GetGameProgress(), 0.999);
    EXPECT_FALSE(GameOverInfo(state, welfare, lifeTime, {}).GetGameProgress()) << "no meta game, no progress";
}

}  // namespace
}  // namespace GameCore
