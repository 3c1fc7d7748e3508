/*
 * Runs the house goal's transfer button and progress counter inside a real engine. Taps enter as
 * pointer events and pass through the event system, the button and the behaviour to the transfer,
 * whose layer callback records the opened layers in Opened. The progress test calls its behaviour
 * directly and needs no tick.
 */
#include "tutorial/goals/view/HouseGoalsScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "rewards/model/CoinsReward.h"

namespace GoalsSystem {
namespace {

using GameView::GameLayer;

GoalPtr HouseGoal(TaskPtr task) {
    return std::make_shared<Goal>("HouseCollection1", GoalGroup::HouseCollection, std::move(task),
                                  std::make_shared<RewardSystem::CoinsReward>(std::uint32_t{1}));
}

// A house goal's button on a canvas-sized root, tapped through pointer events.
class HouseGoalsScreenTest : public ::testing::Test {
protected:
    HouseGoalsScreenTest() {
        // The console log is a global switch, so the destructor turns it back on for the tests
        // that follow.
        engine::Log::SetConsoleEnabled(false);
        m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        // Anchors at 0 and 1 with no size delta make the root fill its parent.
        m_Root->GetRectTransform().SetAnchorMin({0, 0});
        m_Root->GetRectTransform().SetAnchorMax({1, 1});
        m_Root->GetRectTransform().SetSizeDelta({0, 0});
    }
    ~HouseGoalsScreenTest() override { engine::Log::SetConsoleEnabled(true); }

    HouseCollectionTransferBehaviour* AddTransferButton() {
        engine::GameObject* o = m_Root->CreateChild("Go");
        engine::RectTransform& rt = o->GetRectTransform();
        // Anchors and pivot at 0 make the rectangle run from 10 to 110 and from 10 to 60, so the
        // taps at (20, 20) hit it.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({10, 10});
        rt.SetSizeDelta({100, 50});
        // Gives the button a graphic for pointer events to hit.
        o->AddComponent<engine::widgets::Image>();
        auto* states = o->AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
        states->m_Button = o->AddComponent<engine::widgets::Button>();
        auto* behaviour = o->AddComponent<HouseCollectionTransferBehaviour>();
        // Has to be set before Start runs, as Start adds the tap listener only to a button that is
        // there.
        behaviour->m_Button = states;
        // No container injects here, so the transfer is handed over by hand.
        behaviour->Init(di::Optional<HouseCollectionTaskTransfer>(Transfer));
        return behaviour;
    }
    void Tap(float x, float y) {
        // Down and up at the same point make a click; the tick then lets the engine process both.
        m_Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, y, 0});
        m_Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, y, 0});
        m_Engine.Tick(1.0f / 60.0f);
    }

    std::vector<GameLayer> Opened;
    // Declared before Transfer, whose initializer already reads it. Left in its default state, in
    // which the test finds the slots locked.
    std::shared_ptr<MiniGames::State> LockedGames = std::make_shared<MiniGames::State>();
    std::shared_ptr<HouseCollectionTaskTransfer> Transfer = std::make_shared<HouseCollectionTaskTransfer>(
        std::vector<std::shared_ptr<ITaskTransfer>>{std::make_shared<GameLayerEventTaskTransfer>(
            [this](GameLayer layer) { Opened.push_back(layer); }, HouseGoalsTables::EventToGameLayer())},
        std::vector<std::shared_ptr<ITaskTransferLocker>>{
            std::make_shared<MiniGameTransferLocker>(LockedGames, HouseGoalsTables::EventToMiniGame())});
    engine::Engine m_Engine;
    engine::widgets::EventSystem m_Events{m_Engine};
    engine::GameObject* m_Root = nullptr;
};

TEST_F(HouseGoalsScreenTest, ATapGoesToTheTasksLayerEvenWhileItsMiniGameIsLocked) {
    auto* button = AddTransferButton();
    // Lets Start run before the first tap, so that the empty result comes from the missing item
    // and not from a missing listener.
    m_Engine.Tick(1.0f / 60.0f);
    Tap(20, 20);
    EXPECT_TRUE(Opened.empty()) << "without a goal the tap does nothing";

    button->SetItem(
        HouseItem(nullptr, HouseGoal(std::make_shared<EventTask>(std::make_shared<Event>("SlotsSpin"), 3))));
    // Makes sure the locker does report this task as locked; otherwise the tap below would prove
    // nothing about ignoring it.
    ASSERT_TRUE(Transfer->Lockers().front()->IsLocked(
        *std::make_shared<EventTask>(std::make_shared<Event>("SlotsSpin"), 3)));
    EXPECT_FALSE(button->m_Button->IsDisabled());
    Tap(20, 20);
    // Exactly one entry, so the tap made before there was an item was not kept and replayed.
    EXPECT_EQ(Opened, std::vector<GameLayer>{GameLayer::Slots});
}

TEST_F(HouseGoalsScreenTest, TheProgressShowsOnlyForTargetsOfTwoOrMore) {
    engine::GameObject* panel = m_Root->CreateChild("Progress");
    auto* label = panel->CreateChild("Label")->AddComponent<engine::widgets::Text>();
    auto* progress = m_Root->AddComponent<HouseGoalProgressBehaviour>();
    progress->m_Panel = panel;
    progress->m_Label = label;

    progress->SetProgress({7, 15000});
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(label->GetText(), "7/15000");
    // A target of 1 is the edge: 1 > 1 is false, so the panel hides, while a target of 2 would
    // show it.
    progress->SetProgress({0, 1});
    EXPECT_FALSE(panel->IsActiveSelf());

    m_Root->AddComponent<HouseGoalProgressBehaviour>()->SetProgress({1, 2});  // nothing set: skipped
}

}  // namespace
}  // namespace GoalsSystem
