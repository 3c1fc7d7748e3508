/*
 * Takes the best-job and best-balance records through reporting, saving, loading and a new life.
 * The job tests feed catalogue items to the real processor, then read the records and the calls
 * that two recording handlers got. Save handlers are driven with JSON values. The last test builds
 * the same parts through the container and checks that they share their records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestBalanceSaveHandler.h"
#include "core/best/BestJobInfo.h"
#include "core/best/BestJobItemsProcessor.h"
#include "core/best/BestJobSaveHandler.h"
#include "core/best/IJobHandler.h"
#include "core/best/JobHandlersDispatcher.h"
#include "core/best/testing/BestRecordsInstaller.h"
#include "core/dismissal/FireSaveState.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/testing/FakeCoreParts.h"
#include "di/Container.h"
#include "frame/save/testing/SaveTesting.h"

namespace GameCore {
namespace {

using ProjectUtils::BigNumber;
using SaveSystem::Json;
using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

// Writes every call into one list as its kind and the job name, so a test can compare the order of
// events too.
class RecordingJobHandler final : public IJobHandler {
public:
    void OnNewJob(std::string_view name) override { Calls.push_back("job " + std::string(name)); }
    void OnNewBestJobInGame(std::string_view name) override { Calls.push_back("game " + std::string(name)); }
    void OnNewBestJobInAllGames(std::string_view name) override {
        Calls.push_back("all " + std::string(name));
    }
    std::vector<std::string> Calls;
};

// Catalogue orders: Job1.1 0, AdditionalJob1.1 1, Job2.1 2, Job3.1 3, AdditionalJob3.1 4 (the last).
class BestJobTest : public testing::Test {
protected:
    void Take(const std::string& name) { m_Processor.Activate(m_Factory->Create(name)); }

    Testing::SmallCatalogue m_Catalogue;
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    // Shared by the processor and the save handler below, so a restart through the handler shows
    // in the next Take. It must be declared before both, since members are built in declaration
    // order.
    std::shared_ptr<BestJobInfo> m_Info = std::make_shared<BestJobInfo>(m_Catalogue.Jobs);
    std::shared_ptr<RecordingJobHandler> m_First = std::make_shared<RecordingJobHandler>();
    std::shared_ptr<RecordingJobHandler> m_Second = std::make_shared<RecordingJobHandler>();
    BestJobItemsProcessor m_Processor{
        std::make_shared<JobHandlersDispatcher>(std::vector<std::shared_ptr<IJobHandler>>{m_First, m_Second}),
        m_Info};
    BestJobSaveHandler m_SaveHandler{m_Info};
};

TEST_F(BestJobTest, StartsWithNoJob) {
    EXPECT_EQ(m_Processor.Category(), "Job");
    EXPECT_EQ(m_Info->BestJobInCurrentGame(), "");
    EXPECT_EQ(m_Info->BestJobInCurrentGameOrder(), -1);
    EXPECT_EQ(m_Info->BestJobInAllGamesOrder(), -1);
    EXPECT_EQ(m_Info->GetBestJobInCurrentGameLevel(), 0u);
    EXPECT_FALSE(m_Info->IsFinalJobReachedInCurrentGame());
    EXPECT_FALSE(m_Info->IsFinalJobReachedInAllGames());
    // An unknown name ranks -1, equal to the empty record, so the >= holds. Job1.1 has order 0 and
    // does not pass.
    EXPECT_TRUE(m_Info->WasBetterOrEqualJobInCurrentGame("NoSuchJob"));
    EXPECT_FALSE(m_Info->WasBetterOrEqualJobInCurrentGame("Job1.1"));
}

TEST_F(BestJobTest, EventsFollowTheRecordsInThisLifeAndOverAllLives) {
    Take("Job2.1");
    // Order 2 beats -1 in both records, so one item gives all three events, the plain job first.
    EXPECT_EQ(m_First->Calls, (std::vector<std::string>{"job Job2.1", "game Job2.1", "all Job2.1"}));
    EXPECT_EQ(m_Second->Calls, m_First->Calls);

    // A lower job is told as a job only and lowers nothing.
    m_First->Calls.clear();
    Take("Job1.1");
    EXPECT_EQ(m_First->Calls, (std::vector<std::string>{"job Job1.1"}));
    EXPECT_EQ(m_Info->BestJobInCurrentGame(), "Job2.1");
    // The level is a value of the job's row, not its order, though both are 2 here.
    EXPECT_EQ(m_Info->GetBestJobInCurrentGameLevel(), 2u);
    EXPECT_TRUE(m_Info->WasBetterOrEqualJobInCurrentGame("Job2.1"));
    EXPECT_FALSE(m_Info->WasBetterOrEqualJobInCurrentGame("Job3.1"));

    // A new life: the first job is this life's best, but not beyond the earlier life.
    m_SaveHandler.Restart({});
    EXPECT_EQ(m_Info->BestJobInCurrentGameOrder(), -1);
    EXPECT_EQ(m_Info->BestJobInAllGames(), "Job2.1");
    m_First->Calls.clear();
    Take("Job1.1");
    // Order 0 beats this life's -1 but not the all-lives 2, so no "all" call follows.
    EXPECT_EQ(m_First->Calls, (std::vector<std::string>{"job Job1.1", "game Job1.1"}));

    m_First->Calls.clear();
    Take("Job3.1");
    EXPECT_EQ(m_First->Calls, (std::vector<std::string>{"job Job3.1", "game Job3.1", "all Job3.1"}));
    EXPECT_EQ(m_Info->GetBestJobInAllGamesLevel(), 3u);
}

// Five rows make order 4 the final one, so Job3.1 at 3 falls one short.
TEST_F(BestJobTest, FinalJobIsTheCatalogueLastRow) {
    Take("Job3.1");
    EXPECT_FALSE(m_Info->IsFinalJobReachedInCurrentGame());
    Take("AdditionalJob3.1");
    EXPECT_TRUE(m_Info->IsFinalJobReachedInCurrentGame());
    EXPECT_TRUE(m_Info->IsFinalJobReachedInAllGames());
    m_Info->ResetCurrentGame();
    EXPECT_FALSE(m_Info->IsFinalJobReachedInCurrentGame());
    EXPECT_TRUE(m_Info->IsFinalJobReachedInAllGames());
}

TEST_F(BestJobTest, SavedAndLoadedByName) {
    Take("Job3.1");
    // Makes the two saved names differ, so that swapped fields would show.
    m_Info->ResetCurrentGame();
    Take("Job1.1");
    const Json save = SaveOf(m_SaveHandler);
    // Only names are stored, no orders. The exact text also pins the key and the field order.
    EXPECT_EQ(save.dump(), R"({"BestJob":{"BestJobInCurrentGame":"Job1.1","BestJobInAllGames":"Job3.1"}})");

    BestJobInfo::JobInfo expectedAll{"Job3.1", 3};
    // The clone shares the catalogue but starts with no records, so the values checked below can
    // come only from the save.
    auto info = m_Info->Clone();
    EXPECT_EQ(info->BestJobInAllGamesOrder(), -1);
    BestJobSaveHandler handler(info);
    LoadInto(handler, save);
    EXPECT_EQ(info->BestJobInCurrentGame(), "Job1.1");
    EXPECT_EQ(info->BestJobInCurrentGameOrder(), 0);
    EXPECT_EQ(info->BestJobInAllGames(), expectedAll.Name);
    // The save holds no order; 3 was looked up again from the name.
    EXPECT_EQ(info->BestJobInAllGamesOrder(), expectedAll.Order);
}

// Each case loads the stored record, if there is one, and then counts the saved items on top of
// it.
TEST_F(BestJobTest, LoadRaisesTheRecordsFromTheSavedItems) {
    struct Case {
        const char* Save;
        const char* Current;
        const char* All;
    };
    const Case cases[] = {
        // A save older than the record: the held job sets both.
        {R"({"Items":{"Items":["Food1","Job3.1"]}})", "Job3.1", "Job3.1"},
        // A held job below the stored records changes nothing.
        {R"({"BestJob":{"BestJobInCurrentGame":"Job2.1","BestJobInAllGames":"AdditionalJob3.1"},
             "Items":{"Items":["Job1.1"]}})",
         "Job2.1", "AdditionalJob3.1"},
        // A stored name the catalogue lacks ranks below every job.
        {R"({"BestJob":{"BestJobInCurrentGame":"Gone","BestJobInAllGames":"Gone"},
             "Items":{"Items":["Job1.1"]}})",
         "Job1.1", "Job1.1"},
        {R"({})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Save);
        // A new info for each case: records left by one would reach the next, and the empty save
        // expects none.
        auto info = m_Info->Clone();
        BestJobSaveHandler handler(info);
        LoadInto(handler, Json::parse(c.Save));
        EXPECT_EQ(info->BestJobInCurrentGame(), c.Current);
        EXPECT_EQ(info->BestJobInAllGames(), c.All);
    }
}

// The balance counts only when OnUpdate samples it. The two records rise together at first and
// part at the restart.
TEST(BestBalanceTest, SampledOnUpdatesAndResetForANewLife) {
    auto balance = std::make_shared<Balance>();
    auto info = std::make_shared<BestBalanceInfo>(balance);
    BestBalanceSaveHandler handler(info);

    balance->Set(BigNumber(1000));
    info->OnUpdate();
    balance->Set(BigNumber(10));
    info->OnUpdate();
    EXPECT_EQ(info->BestBalanceInCurrentGame(), BigNumber(1000));
    EXPECT_EQ(info->BestBalanceInAllGames(), BigNumber(1000));

    // Held only between two updates: not seen.
    balance->Set(BigNumber(5000));
    balance->Set(BigNumber(20));
    info->OnUpdate();
    EXPECT_EQ(info->BestBalanceInCurrentGame(), BigNumber(1000));

    handler.Restart({});
    // This life's record drops to 0 although the balance is still 20; the next update counts
    // whatever it finds then.
    EXPECT_EQ(info->BestBalanceInCurrentGame(), BigNumber(0));
    EXPECT_EQ(info->BestBalanceInAllGames(), BigNumber(1000));
    balance->Set(BigNumber(300));
    info->OnUpdate();
    EXPECT_EQ(info->BestBalanceInCurrentGame(), BigNumber(300));
    EXPECT_EQ(info->BestBalanceInAllGames(), BigNumber(1000));

    const Json save = SaveOf(handler);
    EXPECT_EQ(
        save.dump(),
        R"({"BestBalance":{"BestBalanceInCurrentGame":{"Value":300.0},"BestBalanceInAllGames":{"Value":1000.0}}})");

    auto loaded = std::make_shared<BestBalanceInfo>(balance);
    BestBalanceSaveHandler loader(loaded);
    LoadInto(loader, save);
    EXPECT_EQ(loaded->GetState().BestBalanceInCurrentGame, BigNumber(300));
    EXPECT_EQ(loaded->GetState().BestBalanceInAllGames, BigNumber(1000));
    // A save without this record puts both balances back to 0, so the 1000 from the earlier load
    // does not stay.
    LoadInto(loader, Json::object());
    EXPECT_EQ(loaded->BestBalanceInAllGames(), BigNumber(0));
}

// Bound by their installer: one info each, the hook among the category processors, the balance
// info also as an update observer.
TEST(BestBindingsTest, TheContainerBuildsEveryPart) {
    Testing::SmallCatalogue catalogue;
    auto handler = std::make_shared<RecordingJobHandler>();
    di::Container container;
    // The installer binds none of these itself, so the test supplies the job library, the balance
    // and a handler.
    container.Bind<CoreItems::JobLibrary>().FromInstance(catalogue.Jobs);
    container.Bind<Balance>().AsSingle();
    container.Bind<IJobHandler>().FromInstance(handler);
    container.Install<BestRecordsInstaller>();

    const auto processors = container.ResolveAll<ICategoryItemsProcessor>();
    ASSERT_EQ(processors.size(), 1u);
    EXPECT_EQ(processors[0]->Category(), "Job");
    const auto factory =
        ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education);
    processors[0]->Activate(factory->Create("Job2.1"));
    // The processor wrote to the info it was given, so the name appears here only if the container
    // hands out that same instance.
    EXPECT_EQ(container.Resolve<BestJobInfo>()->BestJobInAllGames(), "Job2.1");
    EXPECT_EQ(handler->Calls.size(), 3u);

    container.Resolve<Balance>()->Add(BigNumber(70));
    // Resolved by the observer interface rather than its own type, yet it must update the same
    // object that is read next.
    container.Resolve<ProjectUtils::IUpdateDispatcher::IObserver>()->OnUpdate();
    EXPECT_EQ(container.Resolve<BestBalanceInfo>()->BestBalanceInAllGames(), BigNumber(70));
    EXPECT_EQ(container.ResolveAll<SaveSystem::ISaveHandler>().size(), 2u);
}

}  // namespace
}  // namespace GameCore
