#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "collections/wishes/model/Wishes.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tutorial/TargetsPool.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "tutorial/stages/TutorialProgress.h"
#include "values/BigNumber.h"

namespace ProjectUtils {
namespace {

// The lessons of a life's later situations on the real screens, in a life with the tutorial off:
// they are shown all the same.
class LifeLessonsFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view Panels = "Canvas/TutorialLayer/PopUpLayer/";

    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
        Resolve<GameState>()->ShowTutorial = false;
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    engine::GameObject* Overlay() { return Game->Find("Canvas/TutorialLayer"); }
    bool Lesson() { return Overlay() != nullptr && Overlay()->IsActiveSelf(); }
    std::string Message(std::string_view panel) {
        engine::GameObject* message =
            Game->Find(std::string(Panels) + std::string(panel) + "/Bubble/Message");
        return message ? message->GetComponent<engine::widgets::Text>()->GetText() : "<no message>";
    }
    void Continue(std::string_view panel, std::string_view control = "Continue") {
        Game->Tap(std::string(Panels) + std::string(panel) + "/Bubble/" + std::string(control));
        Game->Tick(3);
    }
    // The name of the object the hand points at.
    std::string Hand() {
        Tutorial::TutorialPointerBehaviour* pointer =
            Resolve<Tutorial::TutorialLayer>()->GetPointerBehaviour();
        if (!pointer || !pointer->GetGameObject().IsActiveInHierarchy() || !pointer->GetTarget()) {
            return "<no hand>";
        }
        return pointer->GetTarget()->GetGameObject().GetName();
    }
    engine::GameObject& Pointed() {
        return Resolve<Tutorial::TutorialLayer>()->GetPointerBehaviour()->GetTarget()->GetGameObject();
    }
    void Hold(const std::string& name) {
        Resolve<GameCore::Inventory>()->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(
            Resolve<GameCore::IItemsFactory>()->Create(name)));
    }
    void Refresh() {
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(3);
    }
    bool Passed(std::string_view stage) { return Resolve<Tutorial::TutorialProgress>()->IsPassed(stage); }

    std::unique_ptr<Testing::PlayerDriver> Player;
};

// A second transport: the transport list shows its lesson, the hand on a sell button, and the next
// tap ends it without selling anything.
TEST_F(LifeLessonsFlowTest, TheTransportListShowsWhereToSellASecondTransport) {
    // The transports' costs make a losing month, whose own lesson is met already.
    Resolve<Tutorial::TutorialProgress>()->MarkStageAsPassed("BalanceInfo");
    // The first is free: the second's price can be had back once a better one is held.
    Hold("Transport2");
    Refresh();
    Resolve<GameView::GameNavigator>()->OpenCategory("Transport");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Lesson()) << "one transport needs no lesson";
    Player->CloseLayer();

    Hold("Transport3");
    Refresh();
    Resolve<GameView::GameNavigator>()->OpenCategory("Transport");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(Lesson());
    EXPECT_EQ(Message("TutorialDialogPanel2"),
              "You own more than one vehicle now. Sell the one you no longer need to get some coins back.");
    Continue("TutorialDialogPanel2", "Close");
    EXPECT_FALSE(Game->Find("Canvas/TutorialLayer/Blackout")->IsActiveSelf());
    // Any tap ends the lesson and reaches no control.
    Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, 20.0f, 20.0f});
    Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, 20.0f, 20.0f});
    Game->Tick(3);
    EXPECT_TRUE(Passed("SellTransport"));
    EXPECT_FALSE(Lesson());
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning());
    EXPECT_EQ(Resolve<GameCore::Inventory>()->GetItemsInCategory("Transport").size(), 2u) << "nothing sold";

    // The list opens at the best transport; the one that can be sold carries the lesson's name.
    engine::GameObject* cell = Player->ShowCell("Transport2");
    ASSERT_NE(cell, nullptr);
    engine::GameObject* sell = cell->Find("Actions/SellButton");
    ASSERT_NE(sell, nullptr);
    EXPECT_TRUE(sell->IsActiveInHierarchy());
    engine::widgets::Selectable* marked =
        Resolve<Tutorial::TargetsPool>()->GetInteractableTarget("SellTransport");
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(&marked->GetGameObject(), sell);
}

// Low health waits until its first service can be paid, then leads to it through the health list.
TEST_F(LifeLessonsFlowTest, LowHealthLeadsToItsFirstServiceOnceItCanBePaid) {
    auto health = Resolve<GameCore::WelfareGroup>()->Health();
    auto coins = Resolve<GameCore::Balance>();
    health->Set(75);
    coins->Set(BigNumber(10));
    Refresh();
    EXPECT_FALSE(Lesson()) << "too few coins for the vitamins";

    coins->Set(BigNumber(5000));
    Refresh();
    ASSERT_TRUE(Lesson());
    EXPECT_EQ(Message("TutorialDialogPanel"),
              "Your health is running low. A health service will restore it: let's find one.");
    Continue("TutorialDialogPanel");
    EXPECT_EQ(Hand(), "Health");
    Game->Tap(std::string(Testing::PlayerDriver::Bar) + "Health");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Health);
    ASSERT_EQ(Hand(), "TakeButton");

    Player->Tap(Pointed());
    Player->AnswerDialogs([](const std::string&) { return std::string("Confirm"); });
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_TRUE(Passed("Health"));
    EXPECT_DOUBLE_EQ(health->Value(), 78) << "the vitamins were taken";
    EXPECT_EQ(coins->Value(), BigNumber(4940));
    EXPECT_FALSE(Passed("Happiness"));
}

// The lessons' controls stand on the main view; the character's years open the store's life time,
// where the store's own lesson greets the player once.
TEST_F(LifeLessonsFlowTest, TheLessonsControlsStandOnTheMainViewAndTheYearsOpenTheStore) {
    Resolve<WishesSystem::Wishes>()->Activate("DogWish");
    Refresh();
    auto pool = Resolve<Tutorial::TargetsPool>();
    for (const char* marker : {"BalanceInfo", "LifeTime", "Health", "Happiness", "Wishes"}) {
        EXPECT_NE(pool->GetInteractableTarget(marker), nullptr) << marker;
    }
    EXPECT_FALSE(Lesson()) << "the wishes' lesson belongs to the tutorial";

    engine::widgets::Selectable* years = pool->GetInteractableTarget("LifeTime");
    ASSERT_NE(years, nullptr);
    Player->Tap(years->GetGameObject());
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Store);
    ASSERT_TRUE(Lesson());
    EXPECT_EQ(Message("TutorialDialogPanel"),
              "Welcome to the store! Here you find coins, boosters and many other useful things.");
    Continue("TutorialDialogPanel");
    EXPECT_TRUE(Passed("Store"));
    EXPECT_FALSE(Lesson());

    Player->CloseLayer();
    Player->Tap(years->GetGameObject());
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(Lesson()) << "once is enough";
}

}  // namespace
}  // namespace ProjectUtils
