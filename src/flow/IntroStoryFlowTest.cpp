/*
 * Plays two tutorial stretches through the interface of a headless game: the intro story of a
 * fresh life, and the bank lesson in two forms. The story test runs two games one after the other
 * on the same folder, so the second start depends on what quitting the first one saved. The bank
 * tests share a fixture that binds a stepped server clock, reports the main screen as entered to
 * start the lesson, and then taps real controls. They compare balances and opened deposits before
 * and after, so that both the payment and the tutorial progress are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bank/Bank.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "platform/testing/TempFolder.h"
#include "rewards/consumers/RewardConsumer.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "tutorial/controls/BankTutorialController.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/stages/TutorialProgress.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

// A fresh game with the tutorial on: the new life opens the intro story, which the player taps
// through to the game scene; the next start of that life goes straight to the game scene.
TEST(IntroStoryFlowTest, AFreshLifeOpensTheStoryOnceAndItLeadsToTheGameScene) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    {
        // The inner scope destroys this game before the second one opens the same folder; the Quit
        // at its end is what leaves the save to load.
        Testing::HeadlessGame game(folder.Path());
        game.Game->Start();
        ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
        game.Tick();
        game.Tap("Canvas/Characters/Woman");
        game.Type("Canvas/Panel/NameField", "Kim");
        game.Tap("Canvas/Panel/StartButton");
        ASSERT_TRUE(game.TickUntilScene("PlotTutorial", 20)) << game.SceneName();
        auto progress = game.Game->GetContexts().Project().Resolve<Tutorial::TutorialProgress>();
        EXPECT_FALSE(progress->IsPassed("Intro"));
        int taps = 0;
        // Each pass is either a tap or a frame, and 3000 passes bound the loop. A story that hangs
        // falls out of it and fails at the wait for the Core scene below.
        for (int i = 0; i < 3000 && game.SceneName() == "PlotTutorial"; ++i) {
            engine::GameObject* next = game.Find("Canvas/Continue");
            if (next != nullptr && next->IsActiveSelf()) {
                // One tap has been made by now, so this reads the second text the player gets to
                // continue from.
                if (taps == 1) {
                    EXPECT_NE(game.Find("Canvas/TalkBubble/Frame/Text")
                                  ->GetComponent<engine::widgets::Text>()
                                  ->GetText()
                                  .find("So, you're all grown up!"),
                              std::string::npos);
                }
                game.Tap("Canvas/Continue");
                ++taps;
            } else {
                game.Tick();
            }
        }
        // A lower bound keeps the test valid when lines are added to the story, yet still catches
        // one that ends after a few taps.
        EXPECT_GE(taps, 10);
        ASSERT_TRUE(game.TickUntilScene("Core", 30));
        EXPECT_TRUE(progress->IsPassed("Intro"));
        game.Quit();
    }
    Testing::HeadlessGame again(folder.Path());
    again.Game->Start();
    // Looked at after every frame, because the story scene could come and go before Core is
    // reached; checking the final scene alone would not notice it.
    bool story = false;
    for (int i = 0; i < 200 && again.SceneName() != "Core"; ++i) {
        again.Tick();
        story = story || again.SceneName() == "PlotTutorial";
    }
    EXPECT_EQ(again.SceneName(), "Core");
    EXPECT_FALSE(story) << "the story was seen";
    engine::Log::SetConsoleEnabled(true);
}

// The bank's lesson in the window: the message, the bank button, the row and the deposit dialog's
// button, each tap in turn, end with the lesson's coins deposit paid by a top-up of the balance.
class BankLessonFlowTest : public Testing::NewLifeTest {
protected:
    void BeforeStart() override {
        // The clock is bound in the root container before the game starts, so that what is
        // resolved later gets this one. Neither test calls Advance on it.
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    // The main screen's report, as the main view gives it.
    void EnterMain() {
        Resolve<GameTasks::TasksQueue>()->StartNextTask("MainOnEnter");
        // The task only starts here; the frames give the dialog or lesson it opens time to settle
        // before a test looks for it.
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    // The path must name an object present in the scene, as the result of Find is dereferenced
    // directly.
    void TapAndSettle(std::string_view path) { TapAndSettle(*Game->Find(path)); }
    // The rows share their names: a row's control is tapped as an object.
    void TapAndSettle(engine::GameObject& control) {
        Player().Tap(control);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }

    // The bank row the tutorial marks with that name, under the object given.
    static engine::GameObject* MarkedRow(engine::GameObject& root, std::string_view marker) {
        // Searches depth first, the given object included, and gives the first match in child
        // order or nullptr when no marker in the subtree has that name.
        auto* marked = root.GetComponent<Tutorial::TutorialMarkerBehaviour>();
        if (marked != nullptr && marked->GetMarker() == marker) {
            return &root;
        }
        for (int i = 0; i < root.GetChildCount(); ++i) {
            if (engine::GameObject* found = MarkedRow(*root.GetChild(i), marker)) {
                return found;
            }
        }
        return nullptr;
    }

    Testing::PlayerDriver& Player() {
        // Made on first use and then kept, so all taps and dialog lookups of a test go through one
        // driver.
        if (!m_Player) {
            m_Player = std::make_unique<Testing::PlayerDriver>(*Game);
        }
        return *m_Player;
    }
    void TearDown() override {
        // The driver was built on *Game, so it is released before the base fixture takes its own
        // things down.
        m_Player.reset();
        NewLifeTest::TearDown();
    }

    // Initialised with the fixture object itself, so it already exists when BeforeStart binds it.
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();

private:
    std::unique_ptr<Testing::PlayerDriver> m_Player;
};

// Follows the coins lesson from its message to the opened deposit, including a tap on a wrong row
// that must do nothing. BankIntro and Bank are separate stages: the first is passed by accepting
// the message, the second is checked once the deposit is open.
TEST_F(BankLessonFlowTest, TheLessonLeadsThePlayersTapsThroughTheDepositDialog) {
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    auto coins = Resolve<GameCore::Balance>();
    const BigNumber before = coins->Value();
    // The lesson's deposit costs 5000, so the top-up can show itself only while the balance is
    // below that.
    ASSERT_LT(before, BigNumber(5000));
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Marital1");
    EnterMain();
    constexpr std::string_view Message = "Canvas/DialogLayer/PopUpLayer/OldBankTutorialDialogPanel";
    ASSERT_NE(Game->Find(Message), nullptr);
    // The numbers match the deposit named "50%" that is looked up later: half of 5000 is 2500.
    EXPECT_EQ(Game->Find(std::string(Message) + "/Message")->GetComponent<engine::widgets::Text>()->GetText(),
              "Put 5000 coins in the bank for a day and get 2500 coins more back!");
    TapAndSettle(std::string(Message) + "/Accept");
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("BankIntro"));
    ASSERT_TRUE(Game->Find("Canvas/TutorialLayer")->IsActiveSelf()) << "the lesson goes on";

    auto layers = Resolve<GameView::LayersManager>();
    TapAndSettle("Canvas/MainView/Content/BankButton");
    ASSERT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Bank);
    engine::RectTransform* layer = layers->GetCreatedLayer(GameView::GameLayer::Bank);
    ASSERT_NE(layer, nullptr);
    // The rows of a day or more begin with the third cell: the lesson points at it.
    engine::GameObject* other = layer->GetGameObject().Find("List/Content")->GetChild(0)->GetChild(0);
    // Each child of Content holds two cells, so the first cell is child 0 of child 0, and the
    // third, the lesson's own, is child 0 of child 1.
    TapAndSettle(*other->Find("Open"));
    EXPECT_EQ(Player().TopDialog(), nullptr) << "only the lesson's row takes a tap";
    engine::GameObject* target = layer->GetGameObject().Find("List/Content")->GetChild(1)->GetChild(0);
    TapAndSettle(*target->Find("Open"));
    engine::GameObject* dialog = Player().TopDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Find("Video")->IsActiveInHierarchy()) << "the lesson's amount is chosen";

    auto bank = Resolve<BankSystem::Bank>();
    // Opening the dialog must not open a deposit yet; only the tap on its button may do that.
    EXPECT_EQ(bank->OpenedDepositsCount(), 0u);
    TapAndSettle(*dialog->Find("Video"));
    auto deposit = bank->GetOpenedDeposit("50%");
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(bank->OpenedDepositsCount(), 1u);
    EXPECT_EQ(deposit->GetValues(), BankSystem::CurrencySet{BankSystem::Currency::Coins(5000u)});
    // An unchanged balance proves the top-up: from 1000 coins, 5000 given and 5000 deposited leave
    // 1000 again.
    EXPECT_EQ(coins->Value(), before) << "the balance was short: the lesson gave the amount first";
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("Bank"));
}

// A goal's 50-ticket deposit in the window: the lesson takes it out, gives the tickets back and
// leads the player through the bank to open it again, paid once.
TEST_F(BankLessonFlowTest, TheGoalsDepositIsOpenedAgainByHandThroughTheBank) {
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    auto progress = Resolve<Tutorial::TutorialProgress>();
    // With both stages of the coins lesson marked as passed, entering the main screen leads to the
    // goal deposit's lesson instead of the one tested above.
    progress->MarkStageAsPassed("BankIntro");
    progress->MarkStageAsPassed("Bank");
    auto tickets = Resolve<Tickets::TicketsBalance>();
    // Taken before the reward, this is the reference for all three ticket checks: unchanged after
    // the reward, 50 higher while the deposit is out, and unchanged again at the end.
    const std::uint32_t before = tickets->Value();
    auto goals = Resolve<GoalsSystem::GoalsList>();
    auto goal = goals->Find("Goal28");
    ASSERT_NE(goal, nullptr);
    // The player took the reward of the whole cars collection, which is too long to collect here.
    goal->Complete();
    // Consuming the reward opens the "100%" deposit directly, without charging the player's
    // tickets.
    Resolve<RewardSystem::RewardConsumer>()->Consume(*goal->GetReward());
    auto bank = Resolve<BankSystem::Bank>();
    ASSERT_NE(bank->GetOpenedDeposit("100%"), nullptr) << "the goal's reward";
    ASSERT_EQ(tickets->Value(), before);

    EnterMain();
    ASSERT_TRUE(Game->Find("Canvas/TutorialLayer")->IsActiveSelf());
    // Entering the main screen has undone the reward's deposit: none is open and its 50 tickets
    // are in the balance, ready to pay for the second opening.
    EXPECT_EQ(bank->OpenedDepositsCount(), 0u) << "taken out while the player opens it again";
    EXPECT_EQ(tickets->Value(), before + 50u);
    auto controller = Resolve<Tutorial::BankTutorialController>();
    ASSERT_TRUE(controller->IsActive());
    ASSERT_NE(controller->GetTargetDeposit(), nullptr);
    const std::string target = controller->GetTargetDeposit()->Name();

    TapAndSettle("Canvas/MainView/Content/BankButton");
    auto layers = Resolve<GameView::LayersManager>();
    ASSERT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Bank);
    engine::RectTransform* layer = layers->GetCreatedLayer(GameView::GameLayer::Bank);
    ASSERT_NE(layer, nullptr);
    // The row is found by its marker, which carries the target deposit's name, so the test does
    // not depend on where the row stands in the list.
    engine::GameObject* row = MarkedRow(layer->GetGameObject(), target);
    ASSERT_NE(row, nullptr) << target;
    TapAndSettle(*row->Find("Open"));
    engine::GameObject* dialog = Player().TopDialog();
    ASSERT_NE(dialog, nullptr);
    TapAndSettle(*dialog->Find("Video"));

    EXPECT_TRUE(progress->IsPassed("GoalDeposit"));
    // Looked up anew, since the deposit opened by the reward was taken out in between.
    auto deposit = bank->GetOpenedDeposit("100%");
    ASSERT_NE(deposit, nullptr) << "opened again with its own conditions";
    EXPECT_EQ(deposit->GetValues(), BankSystem::CurrencySet{BankSystem::Currency::Tickets(50u)});
    EXPECT_EQ(bank->OpenedDepositsCount(), 1u);
    // Starting from 10 tickets, the balance goes to 60 when the deposit is taken out and back to
    // 10 when it is opened again; a second charge would show here.
    EXPECT_EQ(tickets->Value(), before) << "paid once";
    // The lesson has to end completely: an active controller or tutorial layer would mean the
    // player is still being led.
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(Game->Find("Canvas/TutorialLayer")->IsActiveSelf());
}

}  // namespace
}  // namespace ProjectUtils
