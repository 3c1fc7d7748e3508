/*
 * Tests the hint of the upgrade button and the tools animation over a car being built, using the
 * collection's own model objects rather than mocks. Each test makes a fresh CarsViewWorld, adds
 * one behaviour to a new scene object, gives it its dependencies through Init and then hands it
 * cars with SetItem. The behaviour holds the same shared objects as the world, so a test changes
 * what the view sees by changing the world.
 */
#include "collections/cars/screens/CarsCollectionViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/testing/CarsFixtures.h"
#include "collections/cars/upgrade/CarServerTimer.h"
#include "collections/transfer/UpgradeAnimationBehaviour.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/testing/ScreenWorld.h"

namespace GameCollection {
namespace {

class NamedUnlockText final : public GameView::IGuardUnlockInfo {
public:
    NamedUnlockText(std::string name, std::string text) : m_Name(std::move(name)), m_Text(std::move(text)) {}
    const std::string& Name() const override { return m_Name; }
    std::optional<std::string> GetUnlockDescription() const override { return m_Text; }

private:
    std::string m_Name;
    std::string m_Text;
};

// Three base cars and their upgrades, a career of three jobs, nothing running.
struct CarsViewWorld {
    // The body runs once all the members below are initialised. It leaves the career at Job1, so a
    // test of a later job has to report that job itself.
    CarsViewWorld() {
        Resolver->Reset({}, "");
        BestJob->ReportNewJob("Job1");
    }

    template <class T>
    T* Add() {
        engine::GameObject* root = Screens.Engine->GetScenes().GetActiveScene().CreateObject("View");
        return root->AddComponent<T>();
    }

    // Members are initialised in the order they are declared, and later ones read earlier ones:
    // BestJob needs Jobs, Cooldown needs Time, Status needs BestJob, Unlock, Cars and Jobs. Moving
    // one above what it reads would use a pointer not yet constructed.
    GameView::Testing::ScreenWorld Screens;
    std::shared_ptr<CarsCollection> Cars = Testing::SmallCollection();
    std::shared_ptr<CoreItems::JobLibrary> Jobs = Testing::Jobs({{"Job1", 0}, {"Job4.1", 0}, {"Job5", 0}});
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(Jobs);
    std::shared_ptr<CarsUpgradeResolver> Resolver = std::make_shared<CarsUpgradeResolver>(
        CarsUpgradeResolver::Dependency{{"CarsCollectionUpgrade1", ""},
                                        {"CarsCollectionUpgrade2", "CarsCollectionUpgrade1"},
                                        {"CarsCollectionUpgrade3", "CarsCollectionUpgrade2"}});
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<CarCooldown> Cooldown =
        std::make_shared<CarCooldown>(std::make_shared<CarServerTimer>(Time));
    std::shared_ptr<CarsUnlockInfo> Unlock = std::make_shared<CarsUnlockInfo>(Jobs, Cars);
    std::shared_ptr<BuyStatusManager> Status =
        std::make_shared<BuyStatusManager>(BestJob, Unlock, std::make_shared<CarsUpgradeInfo>(Cars), [this] {
            // The order is looked up in Jobs instead of being written as a number, so it stays
            // right when the job list changes.
            auto settings = std::make_shared<BuyStatusSettings>();
            settings->UpgradeAvailableStartJobOrder = Jobs->GetOrder("Job4.1");
            return settings;
        }());
};

// "Opens later" is expected in no row: at Job1 the second car must still give the first upgrade's
// text, so a lookup by the car's own upgrade would fail there.
TEST(CarsUpgradeHintTest, BeforeTheUpgradesJobTheHintNamesItsJobAfterItTheCarBefore) {
    CarsViewWorld world;
    auto* button = world.Add<CarsCollectionUpgradeButtonBehaviour>();
    const auto unlock =
        std::make_shared<GameView::GuardUnlockInfo>(std::vector<std::shared_ptr<GameView::IGuardUnlockInfo>>{
            std::make_shared<NamedUnlockText>("CarsCollectionUpgrade1", "Opens at Job4.1"),
            std::make_shared<NamedUnlockText>("CarsCollectionUpgrade2", "Opens later")});
    // The two nulls are the dialogs and the hints; the test reads the hint's text without opening
    // anything.
    button->Init(world.Cars, world.Resolver, world.Status, world.Cooldown, nullptr, nullptr, world.BestJob,
                 unlock);
    struct Case {
        const char* Job;
        const char* Car;
        std::string Hint;
    };
    const Case cases[] = {
        {"Job1", "CarsCollection1", "Opens at Job4.1"},
        {"Job1", "CarsCollection2", "Opens at Job4.1"},
        {"Job4.1", "CarsCollection1", "Opens at Job4.1"},
        // The key as written, its "С" the Cyrillic capital Es.
        {"Job4.1", "CarsCollection2", "GUI/CarUpgrade\xD0\xA1ondition"},
    };
    for (const Case& c : cases) {
        // One world serves all rows, so the reported job carries over and the rows go from the
        // earlier job to the later. The job is reported before the car is handed over.
        world.BestJob->ReportNewJob(c.Job);
        button->SetItem(world.Cars->GetItem(c.Car));
        EXPECT_EQ(button->GetHintText(), c.Hint) << c.Job << " " << c.Car;
    }
    // In UTF-8 the Cyrillic letter takes two bytes and the Latin C one, so the key has 24 bytes
    // against 23. Retyping it in Latin letters would fail here.
    EXPECT_EQ(std::string(CarsCollectionUpgradeButtonBehaviour::UpgradeConditionKey).size(),
              std::string("GUI/CarUpgradeCondition").size() + 1);
    world.Resolver->Upgrade(world.Cars->GetItem("CarsCollectionUpgrade1").get());
    world.BestJob->ReportNewJob("Job4.1");
    button->SetItem(world.Cars->GetItem("CarsCollection2"));
    EXPECT_TRUE(button->CouldBeUpgraded()) << "the car before it is built";
    EXPECT_FALSE(button->IsLocked());
}

// What the tools were asked.
class CountedTools final : public GameView::IWorkAnimation {
public:
    void SetCategory(std::string_view category) override { Category = category; }
    // Playing alone can't tell a restart from work that simply goes on, so starts are counted too;
    // stopping leaves the count as it is.
    void PlayAnim() override {
        Playing = true;
        ++Plays;
    }
    void StopAnimImmediately() override { Playing = false; }
    std::string Category;
    bool Playing = false;
    int Plays = 0;
};

TEST(UpgradeAnimationTest, TheToolsWorkOnlyOverTheCarBeingBuiltWhileTimeIsLeft) {
    CarsViewWorld world;
    auto* animation = world.Add<UpgradeAnimationBehaviour>();
    animation->Init(world.Cars, world.Resolver, world.Cooldown);
    CountedTools tools;
    animation->Animation = &tools;
    animation->SetItem(world.Cars->GetItem("CarsCollection1"));
    EXPECT_FALSE(tools.Playing) << "nothing is being built";

    // The item set is the upgrade, not its base car, while the view still holds the base car.
    world.Resolver->SetUpgradingItem(*world.Cars->GetItem("CarsCollectionUpgrade1"));
    world.Cooldown->Start(std::chrono::minutes(30));
    animation->UpdateView(false);
    EXPECT_TRUE(tools.Playing) << "a base car shows its upgrade's work";
    EXPECT_EQ(tools.Category, "Collection");
    animation->UpdateView(false);
    EXPECT_EQ(tools.Plays, 1) << "already playing";

    animation->SetItem(world.Cars->GetItem("CarsCollection2"));
    EXPECT_FALSE(tools.Playing) << "another car";
    animation->SetItem(world.Cars->GetItem("CarsCollectionUpgrade1"));
    EXPECT_TRUE(tools.Playing);

    // A speed-up that uses up the time completes the upgrade: the tools stop.
    world.Cooldown->SpeedUp(std::chrono::hours(1));
    // The hour exceeds the 30 minutes started, and the tools stop before UpdateView is called
    // again; the refresh after it checks that they don't start anew.
    EXPECT_FALSE(tools.Playing);
    animation->UpdateView(false);
    EXPECT_FALSE(tools.Playing) << "no time left";
}

}  // namespace
}  // namespace GameCollection
