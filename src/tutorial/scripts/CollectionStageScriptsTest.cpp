/*
 * Checks both collection lessons, partly through a whole tutorial world and partly on the script
 * alone. The fixture binds a small car collection, its jobs and its upgrades into the container,
 * then starts the tutorial; tests change job and car states, report a screen event and tick until
 * the lesson reacts. Results are read from the messages shown, the recorded progress and the
 * focused car. The target choice needs no running world, so it is tested directly on a script
 * object.
 */
#include "tutorial/scripts/CollectionStageScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "core/best/BestJobInfo.h"
#include "tutorial/testing/LessonsWorld.h"

namespace Tutorial {
namespace {

using GameCollection::Status;
using Names = std::vector<std::string>;

// The collection's lessons over three cars and their upgrades; the first car is won in the cards
// game from the job "Job1.1" on, as "Job1.2" requires it.
class CollectionLessonsWorld : public Testing::LessonsWorld {
public:
    // Bindings and texts are put in place before Start. The text counts match the lessons: four
    // messages for "Collection" and one for "CollectionStars".
    CollectionLessonsWorld() {
        Container.Bind<GameCollection::CarsCollection>().FromInstance(Cars);
        Container.Bind<GameCollection::BuyStatusManager>().FromInstance(
            std::make_shared<GameCollection::BuyStatusManager>(
                BestJob, std::make_shared<GameCollection::CarsUnlockInfo>(Jobs, Cars), UpgradeInfo,
                std::make_shared<GameCollection::BuyStatusSettings>()));
        Container.Bind<GameCollection::FocusedItemInfo>().FromInstance(Focus);
        Container.Bind<GameCollection::CarsUpgradeInfo>().FromInstance(UpgradeInfo);
        Container.Bind<GameCollection::Transfer>().AsSingle();
        AddTexts("Collection", 4);
        AddTexts("CollectionStars", 1);
        Start();
    }

    void ReachJob(const std::string& job) { BestJob->Set({job, job}); }
    void Set(const std::string& car, Status status) { Cars->GetItem(car)->Set(status); }

    // Members are initialised in declaration order, so Cars and Jobs must stay above BestJob and
    // UpgradeInfo, whose initialisers use them.
    std::shared_ptr<GameCollection::CarsCollection> Cars = GameCollection::Testing::SmallCollection();
    std::shared_ptr<CoreItems::JobLibrary> Jobs =
        GameCollection::Testing::Jobs({{"Job1.1", 0}, {"Job1.2", 1}, {"Job1.3", 0}});
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(Jobs);
    std::shared_ptr<GameCollection::CarsUpgradeInfo> UpgradeInfo =
        std::make_shared<GameCollection::CarsUpgradeInfo>(Cars);
    std::shared_ptr<GameCollection::FocusedItemInfo> Focus =
        std::make_shared<GameCollection::FocusedItemInfo>();
};

TEST(CollectionStageScriptTest, TheFirstCarWonInTheCardsGameIsIntroducedInFourMessagesOnce) {
    struct Case {
        const char* Name;
        const char* BestJob;
        Status FirstCar;
        bool Shown;
    };
    // Only the second row shows the lesson: the job is reached and the car is still Idle. The last
    // two rows reach a job too, but Collected and Sold fail the Idle check.
    const std::vector<Case> cases{
        {"no job yet", "", Status::Idle, false},
        {"the job before the first that needs it", "Job1.1", Status::Idle, true},
        {"bought already", "Job1.1", Status::Collected, false},
        {"bought and sold", "Job1.3", Status::Sold, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, as a stage passed in one would otherwise carry over to the
        // next.
        CollectionLessonsWorld world;
        world.ReachJob(c.BestJob);
        world.Set("CarsCollection1", c.FirstCar);
        world.Report("Main");
        world.Tick(2);
        const Names shown = world.ReadMessages();
        EXPECT_EQ(shown, c.Shown ? Testing::LessonsWorld::Numbered("Collection", 4) : Names{}) << c.Name;
        EXPECT_EQ(world.Progress()->IsPassed("Collection"), c.Shown) << c.Name;
        // Holds for every row: the lesson has either run to its end or never begun.
        EXPECT_FALSE(world.Starter()->IsRunning()) << c.Name;
    }
}

TEST(CollectionStarsStageScriptTest, TheFirstCollectedCarWithoutItsUpgradeIsTheTarget) {
    struct Case {
        const char* Name;
        Names Collected;
        const char* Target;  // none: not ready
    };
    // The third row collects car 3 before car 2 and still expects car 2, so list order decides and
    // not the order of collecting. In the last row the base car is not collected, and its upgrade
    // is no target by itself.
    const std::vector<Case> cases{
        {"nothing collected", {}, nullptr},
        {"one car", {"CarsCollection2"}, "CarsCollection2"},
        {"the first in list order", {"CarsCollection3", "CarsCollection2"}, "CarsCollection2"},
        {"an upgraded car is skipped",
         {"CarsCollection1", "CarsCollectionUpgrade1", "CarsCollection3"},
         "CarsCollection3"},
        {"every collected car upgraded", {"CarsCollection1", "CarsCollectionUpgrade1"}, nullptr},
        {"an upgrade alone", {"CarsCollectionUpgrade2"}, nullptr},
    };
    for (const Case& c : cases) {
        auto cars = GameCollection::Testing::SmallCollection();
        for (const std::string& name : c.Collected) {
            cars->GetItem(name)->Set(Status::Collected);
        }
        CollectionStarsStageScript script(cars, std::weak_ptr<GameCollection::Transfer>());
        EXPECT_EQ(script.IsReady(), c.Target != nullptr) << c.Name;
        GameCollection::ItemPtr target = script.GetTargetItem();
        // A missing target becomes "none" on both sides, so no null pointer reaches the string
        // comparison.
        EXPECT_EQ(target ? target->Name() : std::string("none"), c.Target ? c.Target : "none") << c.Name;
    }
}

// The two taps only end the waits: the stage opens the list itself and upgrades nothing.
TEST(CollectionStarsStageScriptTest, TheStageOpensTheListAtTheCarAndShowsItsUpgradeButton) {
    CollectionLessonsWorld world;
    world.Set("CarsCollection2", Status::Collected);
    int collectionClicks = 0;
    int upgradeClicks = 0;
    world.AddMarkedButton("Collection", {20, 20, 60, 60})->OnClick.AddListener([&] { ++collectionClicks; });
    world.Progress()->MarkStageAsPassed("MetaIntro");
    world.Report("MainOnEnter");
    world.Tick(2);
    // An assertion that stops the test, because the taps below mean nothing without a running
    // lesson.
    ASSERT_TRUE(world.Starter()->IsRunning());
    EXPECT_FALSE(world.Focus->ItemName().has_value()) << "nothing opens before the tap";

    // The centre of the Collection button: 20 + 60 / 2 = 50 on both axes.
    world.TapAt(50, 50);
    world.Tick();
    EXPECT_EQ(world.Focus->ItemName(), std::optional<std::string>("CarsCollection2"));
    // Added only after the list has opened and before the lesson's pause ends, so that the marker
    // can be found when the lesson points at it.
    world.AddMarkedButton("Upgrade", {200, 300, 120, 50})->OnClick.AddListener([&] { ++upgradeClicks; });
    world.TickSeconds(CollectionStarsStageScript::TransferDelaySeconds);
    world.Tick(2);
    EXPECT_FALSE(world.IsDialogShown()) << "the upgrade button comes first";
    // Again the centre of the button: 200 + 120 / 2 = 260 and 300 + 50 / 2 = 325.
    world.TapAt(260, 325);
    world.Tick(2);
    EXPECT_EQ(world.ReadMessages(), Names{"CollectionStars1"});
    EXPECT_TRUE(world.Progress()->IsPassed("CollectionStars"));
    EXPECT_FALSE(world.Starter()->IsRunning());
    // Both taps landed on the buttons, yet neither listener fired: the overlay used them up to end
    // its waits.
    EXPECT_EQ(collectionClicks, 0);
    EXPECT_EQ(upgradeClicks, 0);
    EXPECT_FALSE(world.Cars->IsCollected("CarsCollectionUpgrade2"));
}

}  // namespace
}  // namespace Tutorial
