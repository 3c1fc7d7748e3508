/*
 * Checks the buying rules, the selling rules and the missing-car notice against one small
 * collection. The buying tests use a table of car, status and best job, the selling test compares
 * two managers that differ in one flag, and the notice test counts the dialogs opened as jobs are
 * activated. Settings, game state and item statuses are changed after the objects under test are
 * built, which works because they share them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "collections/cars/status/BuyStatusNotificator.h"
#include "collections/cars/status/SellStatusManager.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "core/best/BestJobInfo.h"
#include "core/items/IItem.h"
#include "frame/game/GameState.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "shell/tasks/TaskDialogManager.h"
#include "shell/tasks/TasksQueue.h"

namespace GameCollection {
namespace {

// Base cars 1 and 2 at rows 0 and 1, then their upgrades, then car 3.
std::shared_ptr<CarsCollection> StatusCollection() {
    // Job fixtures number these lines from 1 and use 0 for no car, while item indexes start at 0:
    // number 5 is CarsCollection3 at index 4. Adding or moving a line shifts both.
    return std::make_shared<CarsCollection>(
        Testing::Cars("CarsCollection1,1000,5,CarsCollectionUpgrade1,0,00:00:00\n"
                      "CarsCollection2,2000,6,CarsCollectionUpgrade2,0,00:00:00\n"
                      "CarsCollectionUpgrade1,5000,10,,2,01:00:00\n"
                      "CarsCollectionUpgrade2,6000,11,,3,02:00:00\n"
                      "CarsCollection3,3000,7,CarsCollectionUpgrade3,0,00:00:00\n"
                      "Free,0,0,,0,00:00:00\n"));
}

class BuyStatusTest : public testing::Test {
protected:
    // Runs after Manager is built, but Manager holds the same Settings object and so reads this
    // value.
    BuyStatusTest() { Settings->UpgradeAvailableStartJobOrder = JobsLibrary->GetOrder("Job4.1"); }

    const Item& Car(const std::string& name) const { return *Collection->GetItem(name); }

    std::shared_ptr<CarsCollection> Collection = StatusCollection();
    // Job2.1 requires car 2 (row 2), Job3.1 car 3 (row 5).
    std::shared_ptr<CoreItems::JobLibrary> JobsLibrary =
        Testing::Jobs({{"Job1.1", 1}, {"Job2.1", 2}, {"Job3.1", 5}, {"Job4.1", 0}, {"Job5.1", 0}});
    // Must follow JobsLibrary and come before Manager, since each is built from the members
    // declared above it.
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(JobsLibrary);
    std::shared_ptr<BuyStatusSettings> Settings = std::make_shared<BuyStatusSettings>();
    BuyStatusManager Manager{BestJob, std::make_shared<CarsUnlockInfo>(JobsLibrary, Collection),
                             std::make_shared<CarsUpgradeInfo>(Collection), Settings};
};

// For each car and best job: coins possible, coins available, tickets possible, cards game
// possible, cards game available, any way open.
TEST_F(BuyStatusTest, TheWaysToGetACarFollowItsStatusAndTheBestJob) {
    // A base car opens one job before the job that requires it: Job2.1 needs car 2, so Job1.1 is
    // enough. For upgrades the game is available but not possible, so the last column follows
    // coins alone: closed at Job3.1, open at Job4.1. A collected upgrade still has coins possible.
    const struct {
        const char* Car;
        Status CarStatus;
        const char* BestJob;
        bool CoinsPossible, CoinsAvailable, TicketsPossible, GamePossible, GameAvailable, Collecting;
    } cases[] = {
        {"CarsCollection1", Status::Idle, "", true, true, true, true, true, true},
        {"CarsCollection2", Status::Idle, "", true, false, true, true, false, true},
        {"CarsCollection2", Status::Idle, "Job1.1", true, true, true, true, true, true},
        {"CarsCollection2", Status::Collected, "Job1.1", false, true, true, false, true, true},
        {"CarsCollection2", Status::Sold, "Job1.1", false, true, true, false, true, true},
        {"CarsCollection3", Status::Idle, "Job1.1", true, false, true, true, false, true},
        {"CarsCollectionUpgrade1", Status::Idle, "", true, false, false, false, true, false},
        {"CarsCollectionUpgrade1", Status::Idle, "Job3.1", true, false, false, false, true, false},
        {"CarsCollectionUpgrade1", Status::Idle, "Job4.1", true, true, false, false, true, true},
        {"CarsCollectionUpgrade1", Status::Collected, "Job5.1", true, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        // A best job left from the case before could open a car too early.
        BestJob->ResetCurrentGame();
        // An empty name stands for a game with no job done yet, so nothing is reported.
        if (*c.BestJob != '\0') {
            BestJob->ReportNewJob(c.BestJob);
        }
        Collection->GetItem(c.Car)->Set(c.CarStatus);
        const Item& car = Car(c.Car);
        // EXPECT does not stop the loop, so each message names the case that failed.
        const std::string what =
            std::string(c.Car) + " " + std::string(StatusName(c.CarStatus)) + " at '" + c.BestJob + "'";
        EXPECT_EQ(Manager.IsPurchaseForCoinsPossible(car), c.CoinsPossible) << what;
        EXPECT_EQ(Manager.IsPurchaseForCoinsAvailable(car), c.CoinsAvailable) << what;
        EXPECT_EQ(Manager.IsPurchaseForTicketsPossible(car), c.TicketsPossible) << what;
        EXPECT_TRUE(Manager.IsPurchaseForTicketsAvailable(car)) << what;
        EXPECT_EQ(Manager.IsCollectingForMiniGamePossible(car), c.GamePossible) << what;
        EXPECT_EQ(Manager.IsCollectingForMiniGameAvailable(car), c.GameAvailable) << what;
        EXPECT_EQ(Manager.IsCollectingAvailable(car), c.Collecting) << what;
        // Shares the ticket column because both methods ask only whether the car is an upgrade.
        EXPECT_EQ(Manager.IsPurchasePossibleOnlyForTicketsAfterSold(car), c.TicketsPossible) << what;
        Collection->Reset();
    }
}

TEST_F(BuyStatusTest, WithoutJob4Point1UpgradedCarsOpenFromTheStart) {
    // This library has no Job4.1, so the order comes out as -1. No job is reported in this test,
    // and the coin check must still pass with that threshold.
    Settings->UpgradeAvailableStartJobOrder = Testing::Jobs({{"Job1.1", 0}})->GetOrder("Job4.1");
    EXPECT_EQ(Settings->UpgradeAvailableStartJobOrder, -1);
    EXPECT_TRUE(Manager.IsPurchaseForCoinsAvailable(Car("CarsCollectionUpgrade1")));
}

TEST(SellStatusTest, HardModeAndFreeCarsAreNeverSoldAndSellingIsOff) {
    const auto collection = StatusCollection();
    const auto state = std::make_shared<ProjectUtils::GameState>();
    // Both managers share the collection and the state; only the flag that allows selling differs.
    const SellStatusManager off(collection, state, false);
    const SellStatusManager on(collection, state, true);
    EXPECT_TRUE(off.IsFree("Free"));
    // An unknown name has no item and so does not count as free.
    EXPECT_FALSE(off.IsFree("NoSuchCar"));
    // CouldNotBeSold and CouldBeSold are not opposites: with selling off, both are false for this
    // car.
    EXPECT_FALSE(off.CouldNotBeSold("CarsCollection1"));
    EXPECT_TRUE(off.CouldNotBeSold("Free"));
    EXPECT_FALSE(off.CouldBeSold("CarsCollection1")) << "selling is off";
    EXPECT_TRUE(on.CouldBeSold("CarsCollection1"));
    EXPECT_FALSE(on.CouldBeSold("Free"));
    // Changed after both managers were built, to show that they read the mode at the time of the
    // call.
    state->HardMode = true;
    EXPECT_TRUE(on.InHardMode());
    EXPECT_TRUE(on.CouldNotBeSold("CarsCollection1"));
    EXPECT_FALSE(on.CouldBeSold("CarsCollection1"));
}

// A bare item to pass to Activate, which reads nothing from it but the name.
class Job final : public GameCore::IItem {
public:
    explicit Job(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category = "Job";
};

// The next job's car raises the notice while it is missing, from the third row on.
TEST(BuyStatusNotificatorTest, TheNoticeComesForAMissingCarOfTheNextJobFromIndex2) {
    const auto collection = StatusCollection();
    // Rows 0, 1, 2 and 4 for Job1.2, Job1.3, Job1.4 and Job1.5.
    const auto jobs = Testing::Jobs(
        {{"Job1.1", 0}, {"Job1.2", 1}, {"Job1.3", 2}, {"Job1.4", 3}, {"Job1.5", 5}, {"Job1.6", 0}});
    // Keeps the names of opened dialogs, which is how the test sees a notice.
    const auto factory = std::make_shared<GameView::Testing::DialogNames>();
    const auto dialogs = std::make_shared<GameTasks::TaskDialogManager>(
        std::make_shared<GameView::DialogManager>(std::make_shared<GameView::Testing::IdlePresenter>(),
                                                  factory),
        std::make_shared<GameTasks::TasksQueue>());
    // The resolver finds the car and its index comes from the same collection, so the two agree on
    // rows.
    BuyStatusNotificator notificator(std::make_shared<CollectionRequirementsResolver>(jobs, collection),
                                     dialogs, collection);
    EXPECT_EQ(notificator.Category(), "Job");
    const struct {
        const char* Job;
        bool Notice;
    } cases[] = {
        {"Job1.1", false},  // row 0
        {"Job1.2", false},  // row 1
        {"Job1.3", true},   // row 2
        {"Job1.4", true},   // row 4
        {"Job1.5", false},  // the next job needs no car
        {"Job1.6", false},  // the last job
    };
    for (const auto& c : cases) {
        // Opened grows across calls, so it is emptied to show this case alone.
        factory->Opened.clear();
        notificator.Activate(std::make_shared<Job>(c.Job));
        EXPECT_EQ(factory->Opened, c.Notice ? std::vector<std::string>{"CarsCollectionNotification"}
                                            : std::vector<std::string>{})
            << c.Job;
    }
    // This car has index 2 and is the one Job1.4 requires, so it decides the notice for Job1.3.
    collection->GetItem("CarsCollectionUpgrade1")->Set(Status::Collected);
    factory->Opened.clear();
    notificator.Activate(std::make_shared<Job>("Job1.3"));
    EXPECT_TRUE(factory->Opened.empty()) << "the car is held";
    // A sold car is no longer collected, so it counts as missing again.
    collection->GetItem("CarsCollectionUpgrade1")->Set(Status::Sold);
    notificator.Activate(std::make_shared<Job>("Job1.3"));
    notificator.Activate(std::make_shared<Job>("Job1.3"));
    // The list was empty before these two calls, so both notices are theirs: nothing remembers
    // that one was already shown.
    EXPECT_EQ(factory->Opened.size(), 2u) << "again at every job taken";
}

}  // namespace
}  // namespace GameCollection
