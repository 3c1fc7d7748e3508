/*
 * Runs the three catalogue installers together over a real container and checks the services that
 * come out. Compose supplies the outside services, installs in order and adds a counting handler,
 * while SmallTables provides short CSV texts kept in memory. The tests read the catalogues, switch
 * the job variant through the save handler, and compose once more over the tables of the data
 * folder. GoogleTest makes a new fixture for each test, so the container, game state and counter
 * start afresh.
 */
#include "core/catalogue/CoreItemsInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/GameItemsSettingsLibraryInstaller.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/settings/JobItemsInfo.h"
#include "core/catalogue/settings/Library.h"
#include "core/items/CoreItemsFactoryInstaller.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/ItemsFactory.h"
#include "engine/resources/FolderTextSource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/testing/MemoryTextSource.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/testing/SaveTesting.h"

namespace GameCore {
namespace {

using ProjectUtils::BigNumber;

// Stands for any listener to job balance changes. Its count shows that one restart or one load
// brings exactly one notification.
class CountingHandler final : public CoreItems::IJobBalanceHandler {
public:
    void OnBalanceChanged() override { ++Count; }
    int Count = 0;
};

// The catalogue installers in their order, over tables in memory; the frame's game state and
// balance loader are given as instances.
class CoreInstallersTest : public testing::Test {
protected:
    // Has to run before a test resolves anything, because it makes all the bindings of
    // m_Container.
    void Compose(std::shared_ptr<const engine::ITextSource> tables) {
        m_Container.Bind<ProjectUtils::BalanceLoader>().FromInstance(
            std::make_shared<ProjectUtils::BalanceLoader>(
                std::make_shared<engine::Resources>(std::move(tables))));
        m_Container.Bind<ProjectUtils::GameState>().FromInstance(m_GameState);
        m_Container.Install<CoreItemsInstaller>();
        m_Container.Install<CoreItemsFactoryInstaller>();
        m_Container.Install<GameItemsSettingsLibraryInstaller>();
        // The settings installer has already bound LibraryReloadHandler to this interface. Both
        // handlers must be told of a change, since the tests expect the flat library to be
        // refreshed and the count to rise.
        m_Container.Bind<CoreItems::IJobBalanceHandler>().FromInstance(m_Handler);
    }

    std::shared_ptr<engine::testing::MemoryTextSource> SmallTables() {
        auto tables = std::make_shared<engine::testing::MemoryTextSource>();
        // Job1.1 leaves Experience blank and AdditionalJob1.1 leaves Investment blank. The reader
        // has to accept both rows for the tests to find three jobs.
        tables->Set("Balance/Job",
                    "Name,Section,Level,Income,Investment,Experience\n"
                    "Job1.1,Main,1,100,0,\n"
                    "AdditionalJob1.1,Additional,1,40,,2\n"
                    "Job2.1,Main,2,200,30,3\n");
        tables->Set("Balance/Inventory",
                    "Name,Section,Category,Level,CostPerMonth,Cost\nFood1,Main,Food,1,10,0\n");
        tables->Set("Balance/Education",
                    "Name,Section,Level,Duration,CostPerMonth\nEducation1,Main,1,6,20\n");
        // An override row names a job and gives just the columns it changes. The two tables touch
        // different jobs, so the incomes show which step ran: Job1.1 goes from 100 to 110 here,
        // Job2.1 from 200 to 150 in hard mode.
        tables->Set("Balance/OverrideJob", "Name,Income\nJob1.1,110\n");
        tables->Set("Balance/HardModeJob", "Name,Income\nJob2.1,150\n");
        // No "TutorialJob": a missing table changes nothing.
        return tables;
    }

    di::Container m_Container;
    std::shared_ptr<ProjectUtils::GameState> m_GameState = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<CountingHandler> m_Handler = std::make_shared<CountingHandler>();
};

TEST_F(CoreInstallersTest, CataloguesAndTheFlatLibraryAreReadFromTheTables) {
    Compose(SmallTables());
    const auto jobs = m_Container.Resolve<CoreItems::JobLibrary>();
    EXPECT_EQ(jobs->ItemsCount(), 3u);
    EXPECT_EQ(jobs->GetItems("Job2", "Main").size(), 1u);
    EXPECT_TRUE(m_Container.Resolve<CoreItems::InventoryLibrary>()->HasItem("Food1"));
    EXPECT_TRUE(m_Container.Resolve<CoreItems::EducationLibrary>()->HasItem("Education1"));
    // Three jobs, one inventory item and one course.
    EXPECT_EQ(m_Container.Resolve<GameItemsSettings::Library>()->ItemsCount(), 5u);
    // Job1.1 and Job2.1 exist but Job3.1 does not, so the count of levels stops at 2.
    EXPECT_EQ(m_Container.Resolve<GameItemsSettings::JobItemsInfo>()->GetMaxLevel(), 2u);
    // The live item reports "Job" even for an additional job, while the flat library files the
    // same name under the additional job category.
    EXPECT_EQ(m_Container.Resolve<GameCore::IItemsFactory>()->Create("AdditionalJob1.1")->Category(), "Job");
    // The concrete type and its interface must lead to one shared factory object.
    EXPECT_EQ(m_Container.Resolve<GameCore::ItemsFactory>(), m_Container.Resolve<GameCore::IItemsFactory>());
    EXPECT_EQ(m_Container.ResolveAll<CoreItems::IJobBalanceComponent>().size(), 3u);
}

TEST_F(CoreInstallersTest, ANewLifeThroughTheSaveHandlerChangesTheJobsEverywhere) {
    Compose(SmallTables());
    const auto handlers = m_Container.ResolveAll<SaveSystem::ISaveHandler>();
    // An assertion that ends the test, because the lines below index the first handler.
    ASSERT_EQ(handlers.size(), 1u);
    // Resolved before the restart, so the checks below prove that these same objects take on the
    // new values.
    const auto jobs = m_Container.Resolve<CoreItems::JobLibrary>();
    const auto flat = m_Container.Resolve<GameItemsSettings::Library>();
    const auto factory = m_Container.Resolve<GameCore::IItemsFactory>();

    SaveSystem::RestartSettings hardMode;
    hardMode.HardMode = true;
    handlers[0]->Restart(hardMode);
    EXPECT_EQ(jobs->GetItem("Job2.1")->IncomePerMonth, BigNumber(150));
    // The remote edit still holds in hard mode: the steps build on each other, and the hard mode
    // table has no row for this job.
    EXPECT_EQ(jobs->GetItem("Job1.1")->IncomePerMonth, BigNumber(110));
    EXPECT_EQ(flat->GetItem("Job2.1")->PaymentPerMonth, BigNumber(150));
    const auto job = std::dynamic_pointer_cast<const IMonthlyPaidItem>(factory->Create("Job2.1"));
    EXPECT_EQ(job->PaymentPerMonth(), BigNumber(150));
    EXPECT_EQ(m_Handler->Count, 1);

    // A loaded normal game follows the loaded state.
    SaveSystem::testing::LoadInto(*handlers[0], SaveSystem::Json::object());
    // The base income is back, so the hard mode value of 150 does not linger from the previous
    // life.
    EXPECT_EQ(flat->GetItem("Job2.1")->PaymentPerMonth, BigNumber(200));
    EXPECT_EQ(m_Handler->Count, 2);
}

TEST_F(CoreInstallersTest, TheBuiltInTablesCompose) {
    Compose(std::make_shared<engine::FolderTextSource>(std::filesystem::path(LIFESIM_DATA_DIR)));
    const auto handlers = m_Container.ResolveAll<SaveSystem::ISaveHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    SaveSystem::RestartSettings settings;
    // Both flags are set, so the hard mode and tutorial steps are asked for in the same life.
    settings.HardMode = true;
    settings.ShowTutorial = true;
    handlers[0]->Restart(settings);
    const auto jobs = m_Container.Resolve<CoreItems::JobLibrary>();
    // GetItem takes a position here, not a name. The check pins which job stands last in the
    // library's order.
    EXPECT_EQ(jobs->GetItem(jobs->ItemsCount() - 1)->Name, "Job7.9");
    EXPECT_EQ(m_Container.Resolve<GameItemsSettings::JobItemsInfo>()->GetMaxLevel(), 7u);
    EXPECT_TRUE(m_Container.Resolve<GameItemsSettings::Library>()->HasItem("Job7.9"));
}

}  // namespace
}  // namespace GameCore
