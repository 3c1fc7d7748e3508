/*
 * Checks the speed-up button of real item cells from the tap to the reward. The fixture builds the
 * cells' bindings on top of the test core, with a fake launcher or with none, and drives the cells
 * by pointer events instead of calling their methods. A test shows a cell, taps it, lets the
 * launcher answer and compares the months or the cooldown with their values before. Each tap runs
 * an engine tick and then Core.Post, so that its effects are in place when the test looks.
 */
#include "ui/items/actions/speedup/RewardedSpeedUpBehaviour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/State.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/InventoryItem.h"
#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "engine/GameObject.h"
#include "engine/widgets/EventSystem.h"
#include "frame/objects/GameObjectFactory.h"
#include "shell/ads/IRewardedVideoLaunchDelegate.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/ads/testing/FakeRewardedVideoLaunch.h"
#include "shell/hints/PopUpHintManager.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsView {
namespace {

using State = InventoryItem::State;

using FakeLauncher = Ads::Testing::FakeRewardedVideoLaunch;

// The item cells as the lists build them, in a screen that takes pointer events; with or without
// advertising.
class RewardedSpeedUpFixture : public ::testing::Test {
protected:
    explicit RewardedSpeedUpFixture(bool withAdvertising) : Container(Core.Life->Container) {
        CellTemplates::Register(Core.Engine.GetTemplates());
        // Core owns the engine by value, so the shared pointer gets a deleter that does nothing;
        // an ordinary one would delete a member.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        Container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<GameView::PopUpHintManager>().AsSingle();
        if (withAdvertising) {
            // One fake stands behind both interfaces, so the launch a cell starts and the answer a
            // test gives meet in the same object. Without these bindings the cells are built as in
            // a game without advertising.
            Container.Bind<Ads::IRewardedVideoLauncher>().FromInstance(Launcher);
            Container.Bind<Ads::IRewardedVideoLaunchDelegate>().FromInstance(Launcher);
        }
        Container.Install<IconBehaviourInstaller>();
        Container.Install<ItemsFactoryInstaller>();
        Factory = Container.Resolve<IItemsFactory>();
        Events = std::make_unique<engine::widgets::EventSystem>(Core.Engine);
        Screen = Core.Engine.GetScenes().GetActiveScene().CreateObject("Screen");
        // A cooldown is refused when the balance is short of the price, so the tests start with
        // plenty.
        Core.Life->TheBalance->Add(ProjectUtils::BigNumber(1000000.0));
    }
    ~RewardedSpeedUpFixture() override { Events.reset(); }

    // A failed creation is recorded but does not stop the test, and the null is returned; callers
    // assert on it before they use the cell.
    engine::GameObject* Show(const std::string& name) {
        engine::GameObject* cell = Factory->Create(Core.Cell(name));
        EXPECT_NE(cell, nullptr) << name;
        if (cell != nullptr) {
            cell->SetParent(Screen, false);
        }
        Tick();
        Core.Post();
        return cell;
    }
    void Tick() { Core.Engine.Tick(1.0f / 60.0f); }

    // A path that does not exist counts as not shown, and so does an active object under an
    // inactive parent.
    static bool IsShown(engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    // A finger on the place of the speed-up button, whether it shows or not.
    void TapSpeedUp(engine::GameObject& cell) {
        // Aims at the parent of the button, which can be found while the button itself is hidden.
        // Corners 0 and 2 lie on a diagonal, so their mean is the centre: x of 100 and 180 gives
        // 140.
        auto corners = cell.Find("Actions/SpeedUp")->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        // Both events are queued at the same point before the one tick, which makes them a tap and
        // not a drag.
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
        Core.Post();
    }

    std::uint32_t Months(const std::string& name) {
        return Core.Get<GameCore::IExperienceReporter>()->GetPeriods(name);
    }
    // There is a single cooldown for all items, so an item is cooling when the cooldown carries
    // its name.
    bool Cooling(const std::string& name) {
        return Core.Get<ItemsCooldown::Cooldown>()->GetItemName() == name;
    }
    void StartCooldown(const std::string& name) {
        Core.Take("Food1");
        Core.Get<ItemsCooldown::CooldownController>()->Start(name, 600);
        Core.Post();
        // A fatal assertion leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(Cooling(name));
    }

    // Core stays the first member: Container is constructed from it, and members are destroyed in
    // reverse order, so it also outlives the rest.
    ItemsViewIntegration::Testing::ItemsCore Core;
    di::Container Container;
    std::shared_ptr<FakeLauncher> Launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<IItemsFactory> Factory;
    std::unique_ptr<engine::widgets::EventSystem> Events;
    engine::GameObject* Screen = nullptr;
};

// TEST_F needs a fixture it can construct without arguments, so each value of the flag has a class
// of its own.
class WithoutAdvertisingTest : public RewardedSpeedUpFixture {
protected:
    WithoutAdvertisingTest() : RewardedSpeedUpFixture(false) {}
};

class WithAdvertisingTest : public RewardedSpeedUpFixture {
protected:
    WithAdvertisingTest() : RewardedSpeedUpFixture(true) {}
};

TEST_F(WithoutAdvertisingTest, TheCellsShowTheirTimeButNoSpeedUpAndATapThereGivesNothing) {
    // A held job toward the next one, a running course, a cooling food: each is a speed-up state.
    Core.Take("Job1.1");
    Core.Take("Education1");
    StartCooldown("Food3");
    for (const std::string name : {"Job1.1", "Education1", "Food3"}) {
        SCOPED_TRACE(name);
        engine::GameObject* cell = Show(name);
        ASSERT_NE(cell, nullptr);
        // Proves that the item could be sped up, so the hidden button below can be put down to the
        // missing advertising and not to the item's state.
        ASSERT_EQ(Core.Cell(name)->GetState(), State::SpeedUp);
        EXPECT_TRUE(IsShown(*cell, "Actions/Timer"));
        EXPECT_FALSE(IsShown(*cell, "Actions/SpeedUp/SpeedUpButton"));
        const std::uint32_t months = Months(name);
        TapSpeedUp(*cell);
        EXPECT_EQ(Months(name), months);
    }
    // The months say nothing about a cooling item, so the food is checked by its cooldown, which
    // the tap must not have ended.
    EXPECT_TRUE(Cooling("Food3"));
}

TEST_F(WithAdvertisingTest, OnlyAGrantedRewardSpeedsUpAndEachItemAsksAtItsPlace) {
    Core.Take("Job1.1");
    Core.Take("Education1");
    struct Case {
        std::string Name;
        Ads::RewardedVideoLocation Location;
    };
    const std::vector<Case> cases{{"Job1.1", Ads::RewardedVideoLocation::JobSpeedUp},
                                  {"Education1", Ads::RewardedVideoLocation::EducationSpeedUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::GameObject* cell = Show(c.Name);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(IsShown(*cell, "Actions/SpeedUp/SpeedUpButton"));
        const std::uint32_t months = Months(c.Name);

        // The tap only asks; nothing is given before the answer, nor by a refusal.
        TapSpeedUp(*cell);
        // Exactly one request holds for the second case as well, because the list is emptied at
        // the end of each pass.
        ASSERT_EQ(Launcher->Requests.size(), 1u);
        EXPECT_EQ(Launcher->Requests.back().Location, c.Location);
        EXPECT_EQ(Launcher->Requests.back().Item, c.Name);
        EXPECT_EQ(Months(c.Name), months);
        Launcher->Answer(false);
        EXPECT_EQ(Months(c.Name), months);

        // The refusal must not use up the button: the same cell can ask again, and this time the
        // grant adds a single month.
        TapSpeedUp(*cell);
        Launcher->Answer(true);
        EXPECT_EQ(Months(c.Name), months + 1);
        Launcher->Requests.clear();
    }
}

TEST_F(WithAdvertisingTest, TheCoolingItemsRewardIsTheSharedSpeedUpGrantedOnce) {
    // For a cooling item the cell sets an empty completion handler, so the time has to come off
    // through the cooldown's own speed-up, which the test applies by hand below.
    StartCooldown("Food3");
    engine::GameObject* cell = Show("Food3");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(IsShown(*cell, "Actions/SpeedUp/SpeedUpButton"));
    TapSpeedUp(*cell);
    ASSERT_EQ(Launcher->Requests.size(), 1u);
    EXPECT_EQ(Launcher->Requests[0].Location, Ads::RewardedVideoLocation::InventorySpeedUp);
    EXPECT_EQ(Launcher->Requests[0].Item, "Food3");
    auto cooldown = Core.Get<ItemsCooldown::Cooldown>();
    // Read after the tap and before the reward, so the difference holds the reward alone.
    const platform::TimeSpan before = cooldown->GetRemainTime();

    // What the launch grants through the cooldown's registered speed-up: the video's step.
    const auto infos = Core.Life->Container.ResolveAll<Ads::ISpeedUpInfo>();
    ASSERT_EQ(infos.size(), 1u);
    Ads::DefaultInstantSpeedUpRewardActivator reward(
        std::make_shared<Ads::SpeedUpTable>(Ads::SpeedUpTable::TicketsSpeedUpTable(),
                                            Ads::SpeedUpTable::VideoSpeedUpTable()),
        infos.front());
    // The reward comes before the answer, the order the cell's code counts on when it leaves its
    // completion handler empty.
    reward.Activate(Ads::RewardedVideoLocation::InventorySpeedUp, "Food3", false);
    Launcher->Answer(true);
    Core.Post();
    EXPECT_TRUE(Cooling("Food3")) << "the cell adds nothing of its own";
    // An exact minute shows that the answer took nothing more off; a second step from the cell
    // would make the difference larger.
    EXPECT_EQ(before - cooldown->GetRemainTime(), std::chrono::minutes(1));
}

TEST_F(WithAdvertisingTest, ARewardForAnItemTheCellNoLongerShowsGivesNothing) {
    Core.Take("Job1.1");
    Core.Take("Education1");
    engine::GameObject* cell = Show("Job1.1");
    ASSERT_NE(cell, nullptr);
    TapSpeedUp(*cell);
    // The pooled cell now shows the course, then goes away altogether.
    Factory->Set(*cell, Core.Cell("Education1"));
    TapSpeedUp(*cell);
    Launcher->Answer(true);
    // The first tap's handler keeps the name Job1.1, while the cell now holds Education1. The
    // names differ, so the reward goes neither to the job that was asked for nor to the course
    // that took its place.
    EXPECT_EQ(Months("Job1.1"), 0u);
    EXPECT_EQ(Months("Education1"), 0u);
    cell->Destroy();
    Tick();
    // The handler refers to the behaviour by a plain pointer, so an answer after the cell's
    // destruction must not reach it.
    Launcher->Answer(true);
    EXPECT_EQ(Months("Education1"), 0u);
}

}  // namespace
}  // namespace ItemsView
