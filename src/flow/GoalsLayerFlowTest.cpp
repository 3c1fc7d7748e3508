/*
 * Drives the goals layer as a player would: a tap on the main view's button or a request for a
 * location opens it, and the tests read the rows and labels of the list it shows. State changes go
 * through the game's own services, followed by a posted update and enough frames to settle, so
 * what is checked is what the screen shows and not just the model. The row helpers work on list
 * items, some of which may have no object at the moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "economy/model/BusinessManager.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "rewards/animation/AnimationLauncher.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/goals/view/GoalsScreens.h"
#include "ui/items/markers/IMarkersSet.h"

namespace ProjectUtils {
namespace {

using GoalsSystem::GoalsLazyList;
using GoalsSystem::GoalsListKey;

// The goals layer in the window, from a new life.
class GoalsLayerFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/GoalsButton";

    // Sets the game speed to Zero and gets the later lessons out of the way before the tests tap
    // anything.
    void OnArrival() override {
        Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero);
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
    }
    void SetUp() override {
        NewLifeTest::SetUp();
        // Built after the base SetUp, because the driver needs the game that exists by then;
        // TearDown drops it before the base does its own work, for the same reason.
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    void Take(const char* item) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate(item);
        // Activating the item changes the model; the post makes the screens refresh, and the
        // frames after it let them finish.
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    GoalsLazyList* OpenLayer() {
        Player->Tap(*Game->Find(ButtonPath));
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        // The tap may be refused, so the current layer decides. Null means that the layer stayed
        // shut, which one test expects, or that it holds no list.
        if (Resolve<GameView::LayersManager>()->GetCurrentLayer() != GameView::GameLayer::Goals) {
            return nullptr;
        }
        return Player->OpenLayerObject()->GetComponentInChildren<GoalsLazyList>();
    }
    // The rows as "#Main", "#Global" or the goal's name.
    static std::vector<std::string> Rows(const GoalsLazyList& list) {
        std::vector<std::string> rows;
        for (const auto& item : list.GetItems()) {
            // A key holds either a goal or a group. GoalOf gives null for a group header, and just
            // then is the group read from the variant.
            const auto* goal = item.Key.GoalOf();
            rows.push_back(goal ? goal->Name()
                           : std::get<GoalsSystem::GoalGroup>(item.Key.Value) == GoalsSystem::GoalGroup::Main
                               ? "#Main"
                               : "#Global");
        }
        return rows;
    }
    // Null has two causes: no item with that name, or an item that has no object now. The tests
    // use the second to tell whether a row is in view.
    engine::GameObject* Row(const GoalsLazyList& list, std::string_view name) {
        for (const auto& item : list.GetItems()) {
            if (const auto* goal = item.Key.GoalOf(); goal && goal->Name() == name) {
                return item.Transform.Get();
            }
        }
        return nullptr;
    }
    // Gives "?" when the object or its text is missing, so a comparison fails with a readable
    // value instead of a crash on null.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        auto* text = object ? object->GetComponentInChildren<engine::widgets::Text>(true) : nullptr;
        return text ? text->GetText() : "?";
    }

    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(GoalsLayerFlowTest, TheButtonOpensFromTheFirstBusinessOnTheFirstWaitingReward) {
    // Without the tutorial the goals wait for the first business alone.
    Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick();
    // The same button is tried before and after the purchase, which ties the opening to the first
    // business.
    EXPECT_EQ(OpenLayer(), nullptr) << "shut before the first business";
    Take("AdditionalJob1.2");
    // Adds 500,000 coins so that the purchase on the next line can be paid for.
    Resolve<GameCore::Balance>()->Add(BigNumber(5e5));
    Resolve<BusinessSystem::BusinessManager>()->Businesses().at(0)->TryToBuyBusiness();
    Take("Job2.1");
    // This job is what earns Goal6 its reward, and with it the marker checked next.
    Take("Job3.5");
    EXPECT_TRUE(Resolve<Markers::IMarkersSet>()->IsMarked("Goals"));

    GoalsLazyList* list = OpenLayer();
    ASSERT_NE(list, nullptr);
    const auto rows = Rows(*list);
    // Guards the fixed indexes below: a header and a goal for each of the two groups make at least
    // four rows.
    ASSERT_GE(rows.size(), 4U);
    EXPECT_EQ(rows[0], "#Main");
    EXPECT_EQ(rows[1], "Goal6") << "the waiting reward first";
    EXPECT_NE(std::find(rows.begin(), rows.end(), "#Global"), rows.end());
    // House goals belong to the catalogue but must not appear among the rows of this layer.
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "HouseCollection1"), rows.end());
    engine::GameObject* row = Row(*list, "Goal6");
    ASSERT_NE(row, nullptr) << "in view";
    EXPECT_EQ(Text(*row, "Task"), "Become Supervisor");
    EXPECT_FALSE(row->Find("Progress")->IsActiveSelf()) << "a yes/no task shows no counter";
    EXPECT_TRUE(row->Find("Requirements")->IsActiveSelf()) << "a job's requirements";
    EXPECT_TRUE(row->Find("Status/Take")->IsActiveSelf());

    auto coins = Resolve<GameCore::Balance>();
    // Read after the purchase, so the difference below is the reward alone.
    const auto before = coins->Value();
    Player->Tap(*row->Find("Status/Take"));
    EXPECT_TRUE(Resolve<RewardSystem::AnimationLauncher>()->IsAnimating()) << "the coins fly";
    // A second tap while the coins are still flying must not pay again: the balance ends 15000
    // higher, not 30000.
    Player->Tap(*row->Find("Status/Take"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(coins->Value(), before + BigNumber(15000.0));
    EXPECT_TRUE(row->Find("Status/Completed")->IsActiveSelf());
    EXPECT_FALSE(row->Find("Reward")->IsActiveSelf());
    // Goal6 was the waiting reward behind the marker, so taking it clears the marker.
    EXPECT_FALSE(Resolve<Markers::IMarkersSet>()->IsMarked("Goals"));
}

TEST_F(GoalsLayerFlowTest, ACountedGoalShowsItsCounterAndARequestedGoalComesIntoView) {
    Take("AdditionalJob1.2");
    auto goals = Resolve<GoalsSystem::GoalsList>();
    // Opens the layer by location instead of by the button, naming the goal that the list should
    // bring into view.
    Resolve<GameView::LayersManager>()->OpenLocation(
        GoalsSystem::GoalsGameLocation(goals->Find("GlobalGoal2")));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* list = Player->OpenLayerObject()->GetComponentInChildren<GoalsLazyList>();
    ASSERT_NE(list, nullptr);
    engine::GameObject* global = Row(*list, "GlobalGoal2");
    ASSERT_NE(global, nullptr) << "the requested goal is in view";
    EXPECT_EQ(Text(*global, "Task"), "Become a legend of business");
    EXPECT_EQ(Text(*global, "Reward/Label").empty(), false);

    // The layer is already open here, so this request has to move the existing list; the pointer
    // taken above is used again for the next row.
    Resolve<GameView::LayersManager>()->OpenLocation(GoalsSystem::GoalsGameLocation(goals->Find("Goal3")));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* counted = Row(*list, "Goal3");
    ASSERT_NE(counted, nullptr);
    EXPECT_TRUE(counted->Find("Progress")->IsActiveSelf());
    // No business has been upgraded in this life, so the counter starts at 0 of the 5 needed.
    EXPECT_EQ(Text(*counted, "Progress/Label"), "0/5");
    EXPECT_FALSE(counted->Find("Requirements")->IsActiveSelf()) << "no requirements but a job's";
}

}  // namespace
}  // namespace ProjectUtils
