/*
 * Checks how job variants are chosen, stored and announced, using real readers, components and
 * library built from small CSV texts. The fixture wires a manager to a reload handler, and the
 * tests drive it as the save system would, through a restart or a load. A counting handler bound
 * to the dispatcher shows how often a change was announced. Each fixture test has to call Compose
 * first, since the library, manager and reload handler are null until then. The last two tests use
 * a dispatcher alone and cover its order and removal during a notice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/jobs/HardModeJobBalanceComponent.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "core/catalogue/jobs/JobBalanceManager.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "core/catalogue/jobs/JobLibraryReloadHandler.h"
#include "core/catalogue/jobs/RemoteEditsJobBalanceComponent.h"
#include "core/catalogue/jobs/TutorialJobBalanceComponent.h"
#include "core/dismissal/FireSaveState.h"
#include "core/items/ItemsSections.h"
#include "frame/save/testing/SaveTesting.h"

namespace CoreItems {
namespace {

using ProjectUtils::BigNumber;
using SaveSystem::RestartSettings;

std::shared_ptr<const ProjectUtils::CSVTable> Table(std::string text) {
    return std::make_shared<const ProjectUtils::CSVTable>(std::move(text), ',');
}

std::shared_ptr<const JobItemsModifiersTable> Modifiers(std::string text) {
    return std::make_shared<const JobItemsModifiersTable>(
        JobItemsModifiersReader(Table(std::move(text))).Read());
}

// Counts its notices and, given a log, appends its name to it, so that several handlers sharing
// one log reveal the order in which they were told.
class CountingHandler final : public IJobBalanceHandler {
public:
    explicit CountingHandler(std::vector<std::string>* log = nullptr, std::string name = "")
        : m_Log(log), m_Name(std::move(name)) {}
    void OnBalanceChanged() override {
        ++Count;
        if (m_Log) {
            m_Log->push_back(m_Name);
        }
        // Runs after the count and the log are updated, so a callback that changes the
        // registrations still leaves this notice recorded.
        if (OnCall) {
            OnCall();
        }
    }
    int Count = 0;
    std::function<void()> OnCall;

private:
    // Not owned; the vector has to outlive the handler's last notice. Null means that only the
    // count is kept.
    std::vector<std::string>* m_Log;
    std::string m_Name;
};

// The job table with its three variants as a game composes them.
class JobBalanceTest : public testing::Test {
protected:
    // Each argument is the CSV text of one modifier table; an empty text or a header without rows
    // gives a variant that changes nothing.
    void Compose(const std::string& overrideJob, const std::string& hardModeJob,
                 const std::string& tutorialJob) {
        m_Library = std::make_shared<JobLibrary>(
            JobItemsReader(Table("Name,Section,Level,Income,Investment,Experience\n"
                                 "Job1.1,Main,1,100,0,\n"
                                 "AdditionalJob1.1,Additional,1,40,,2\n"
                                 "Job2.1,Main,2,200,30,3\n"))
                .Read(),
            [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
        m_Dispatcher = std::make_shared<JobBalanceDispatcher>(
            std::vector<std::shared_ptr<IJobBalanceHandler>>{m_Handler});
        // The order of this list is the order of precedence: a later component edits what the
        // earlier ones produced. No edits are applied yet, because the manager only records the
        // base jobs here.
        m_Manager = std::make_shared<JobBalanceManager>(
            m_Library, m_Dispatcher,
            std::vector<std::shared_ptr<IJobBalanceComponent>>{
                std::make_shared<RemoteEditsJobBalanceComponent>(Modifiers(overrideJob)),
                std::make_shared<HardModeJobBalanceComponent>(Modifiers(hardModeJob), m_GameState),
                std::make_shared<TutorialJobBalanceComponent>(Modifiers(tutorialJob), m_GameState)});
        m_ReloadHandler = std::make_shared<JobLibraryReloadHandler>(m_Manager);
    }

    // Starts a life from explicit settings; m_GameState is left as it was, so a test can make the
    // two disagree.
    void NewLife(bool hardMode, bool tutorial) {
        RestartSettings settings;
        settings.HardMode = hardMode;
        settings.ShowTutorial = tutorial;
        m_ReloadHandler->Restart(settings);
    }
    // The loaded object is empty because the reload handler reads nothing from it. It passes null
    // settings on, which leaves the choice of variant to m_GameState.
    void Load() { SaveSystem::testing::LoadInto(*m_ReloadHandler, SaveSystem::Json::object()); }
    double Income(std::string_view job) const { return m_Library->GetItem(job)->IncomePerMonth.ToDouble(); }
    double Fee(std::string_view job) const { return m_Library->GetItem(job)->OneTimePayment.ToDouble(); }

    // Shared with the hard mode and tutorial components, so a flag set here after Compose is seen
    // by the next Load.
    std::shared_ptr<ProjectUtils::GameState> m_GameState = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<CountingHandler> m_Handler = std::make_shared<CountingHandler>();
    std::shared_ptr<JobLibrary> m_Library;
    std::shared_ptr<JobBalanceDispatcher> m_Dispatcher;
    std::shared_ptr<JobBalanceManager> m_Manager;
    std::shared_ptr<JobLibraryReloadHandler> m_ReloadHandler;
};

// All three tables are empty, so each component hands back the list it was given and the manager
// returns early, even with both modes on.
TEST_F(JobBalanceTest, WithoutModifierRowsNothingIsRebuiltOrAnnounced) {
    Compose("Name,Income\n", "", "Name,Experience\n");
    const JobItemPtr before = m_Library->GetItem("Job2.1");
    m_GameState->HardMode = true;
    m_GameState->ShowTutorial = true;
    Load();
    NewLife(true, true);
    NewLife(false, false);
    EXPECT_EQ(m_Handler->Count, 0);
    // Compares pointers, so a library refilled with equal copies would fail here.
    EXPECT_EQ(m_Library->GetItem("Job2.1"), before);
    EXPECT_TRUE(m_Manager->IsBaseBalance());
}

TEST_F(JobBalanceTest, AHardModeLifeAddsItsEditsAndANormalLifeReturnsToTheRemoteEdits) {
    Compose("Name,Income\nJob1.1,110\n", "Name,Income,Investment\nJob2.1,150,60\n", "");
    NewLife(true, false);
    EXPECT_EQ(Income("Job1.1"), 110);
    EXPECT_EQ(Income("Job2.1"), 150);
    EXPECT_EQ(Fee("Job2.1"), 60);
    // One life gives one notice, although both the remote and the hard mode step made edits.
    EXPECT_EQ(m_Handler->Count, 1);

    NewLife(false, false);
    EXPECT_EQ(Income("Job1.1"), 110);
    // Back from 150 to 200, because the second life starts again from the base jobs and only the
    // remote edit of Job1.1 applies.
    EXPECT_EQ(Income("Job2.1"), 200);
    EXPECT_EQ(Fee("Job2.1"), 30);
    // The remote edits are announced on every life.
    EXPECT_EQ(m_Handler->Count, 2);
}

TEST_F(JobBalanceTest, LaterVariantsWinInTheOrderRemoteHardModeTutorial) {
    Compose("Name,Income,Investment\nJob2.1,1,1\nJob1.1,1,\n", "Name,Income\nJob2.1,2\nJob1.1,2\n",
            "Name,Income\nJob2.1,3\n");
    // Job2.1's income goes 200, 1, 2, 3 through the steps, while Job1.1 stops at 2 because the
    // tutorial table does not name it. The fee stays 1, since neither later table has an
    // Investment column.
    NewLife(true, true);
    EXPECT_EQ(Income("Job2.1"), 3);
    EXPECT_EQ(Income("Job1.1"), 2);
    EXPECT_EQ(Fee("Job2.1"), 1);
    // Editing never moves a job.
    EXPECT_EQ(m_Library->GetOrder("Job1.1"), 0);
    EXPECT_EQ(m_Library->GetOrder("AdditionalJob1.1"), 1);
    EXPECT_EQ(m_Library->GetOrder("Job2.1"), 2);
    // A second entry here would mean that the refill added to the old jobs instead of replacing
    // them.
    EXPECT_EQ(m_Library->GetItems("Job2", "Main").size(), 1u);
}

TEST_F(JobBalanceTest, ALoadFollowsTheLoadedGameStateAndANewLifeItsSettings) {
    Compose("", "Name,Income\nJob2.1,150\n", "Name,Experience\nJob2.1,1\n");
    m_GameState->ShowTutorial = true;
    Load();
    // The edit gives only the months. The name stays that of the row above Job2.1 in the table,
    // although that job belongs to another section.
    EXPECT_EQ(m_Library->GetItem("Job2.1")->Experience, (Requirement{"AdditionalJob1.1", 1}));
    EXPECT_EQ(Income("Job2.1"), 200);

    // The settings of the new life decide, not the state of the life that ended.
    NewLife(true, false);
    EXPECT_EQ(m_Library->GetItem("Job2.1")->Experience, (Requirement{"AdditionalJob1.1", 3}));
    EXPECT_EQ(Income("Job2.1"), 150);
    EXPECT_EQ(m_Handler->Count, 2);
}

TEST_F(JobBalanceTest, BackToTheBaseJobsIsAnnouncedOnceAndThenNothing) {
    Compose("", "Name,Income\nJob2.1,150\n", "");
    NewLife(true, false);
    // The list is the base again but the library still holds the hard mode jobs, so this call has
    // to refill and announce: the second notice.
    NewLife(false, false);
    EXPECT_EQ(Income("Job2.1"), 200);
    EXPECT_TRUE(m_Manager->IsBaseBalance());
    EXPECT_EQ(m_Handler->Count, 2);
    NewLife(false, false);
    Load();
    EXPECT_EQ(m_Handler->Count, 2);
}

TEST_F(JobBalanceTest, TheReloadHandlerWritesNothing) {
    Compose("Name,Income\nJob1.1,110\n", "", "");
    EXPECT_EQ(SaveSystem::testing::SaveOf(*m_ReloadHandler), SaveSystem::Json::object());
    // Still 100 and not 110: composing and saving apply no edits, only a load or a restart does.
    EXPECT_EQ(Income("Job1.1"), 100);
}

TEST(JobBalanceDispatcherTest, TellsBoundHandlersThenAddedOnesEachOnce) {
    std::vector<std::string> log;
    auto bound = std::make_shared<CountingHandler>(&log, "bound");
    CountingHandler screen(&log, "screen");
    CountingHandler other(&log, "other");
    JobBalanceDispatcher dispatcher({bound});
    dispatcher.AddHandler(&screen);
    // The repeated registration must not give the screen a second entry in the log.
    dispatcher.AddHandler(&screen);
    dispatcher.AddHandler(&other);
    dispatcher.OnBalanceChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "screen", "other"}));

    dispatcher.RemoveHandler(&screen);
    dispatcher.OnBalanceChanged();
    // The screen stays at its first notice while the other handler gets both.
    EXPECT_EQ(screen.Count, 1);
    EXPECT_EQ(other.Count, 2);
}

TEST(JobBalanceDispatcherTest, AHandlerRemovedDuringANoticeIsNotToldAfterwards) {
    JobBalanceDispatcher dispatcher;
    CountingHandler first;
    auto second = std::make_unique<CountingHandler>();
    CountingHandler* secondPointer = second.get();
    first.OnCall = [&] {
        // A screen closed by the first handler goes away with its registration.
        dispatcher.RemoveHandler(secondPointer);
        // Destroys the handler while the dispatcher is still inside its loop; calling it
        // afterwards would touch freed memory.
        second.reset();
    };
    dispatcher.AddHandler(&first);
    dispatcher.AddHandler(secondPointer);
    dispatcher.OnBalanceChanged();
    EXPECT_EQ(first.Count, 1);
    EXPECT_EQ(second, nullptr);
}

}  // namespace
}  // namespace CoreItems
