#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/experience/Experience.h"
#include "core/items/IItemsNameProcessor.h"
#include "currencies/stars/IStarsStateInfo.h"
#include "flow/testing/LessonsFlowTest.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "minigames/hub/State.h"
#include "minigames/twocards/CardsModel.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils {
namespace {

// The stars, bank, card-game and mini-game lessons in the window, through the real screens, each the
// only stage not passed yet.
class LaterLessonsFlowTest : public Testing::LessonsFlowTest {};

// The first job with a star, left behind: the lesson tells of stars, opens the job list and the
// star button takes the tap.
TEST_F(LaterLessonsFlowTest, TheStarsLessonEndsOnTheFirstStarsButtonInTheJobList) {
    LeaveOnly({"MetaStarCurrency"});
    // In the job with the months the next job asks: its star waits to be collected.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.6");
    auto jobs = Resolve<CoreItems::JobLibrary>();
    const auto& next = jobs->GetItem(static_cast<std::size_t>(jobs->GetOrder("Job1.6") + 1));
    Resolve<GameCore::Experience>()->ReportItem("Job1.6", next->Experience.Value);
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<Meta::IStarsStateInfo>()->GetState("Job1.6"), Meta::ItemStarState::Available);

    Report("MainOnEnter");
    const std::vector<std::string> shown = ReadMessages();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.front(), "Hi, I'm Quenby! Let me tell you about stars.");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Job);
    ASSERT_TRUE(Running()) << "the star button is awaited";
    engine::GameObject* star = Player->Control("Job1.6", "Actions/StarsButton");
    ASSERT_NE(star, nullptr);
    Player->Tap(*star);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("MetaStarCurrency"));
    EXPECT_FALSE(Running());
    EXPECT_EQ(Resolve<Meta::IStarsStateInfo>()->GetState("Job1.6"), Meta::ItemStarState::Activated)
        << "the tap collected the star";
}

// After the rocket's introduction: the bank takes stars too. The lesson lights the main view's
// bank button, whose tap opens the bank, and ends with its second message.
TEST_F(LaterLessonsFlowTest, TheBankStarsLessonLeadsToTheBankFromTheMainView) {
    LeaveOnly({"BankStars"});
    Report("MainOnEnter");
    EXPECT_EQ(ReadMessages(), std::vector<std::string>{"Stars grow in the bank too! Tap the bank."});
    ASSERT_TRUE(Running()) << "the bank button is awaited";
    engine::GameObject* button = Game->Find("Canvas/MainView/Content/BankButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsActiveInHierarchy());
    Player->Tap(*button);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Bank)
        << "the tap is passed on to the button";
    EXPECT_EQ(ReadMessages(), std::vector<std::string>{
                                  "Put stars in a deposit and take them back with the profit when it ends."});
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("BankStars"));
    EXPECT_FALSE(Running());
}

// From the main screen to the coins two-cards game through the hub; the game's start button
// follows, and the next game is won.
TEST_F(LaterLessonsFlowTest, TheCardsIntroductionLeadsThroughTheHubToTheGamesStart) {
    LeaveOnly({"TwoCardsCoinsIntro", "TwoCardsCoinsEnd"});
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.1");
    Resolve<MiniGames::State>()->Unlock("TwoCardsCoins");
    Game->Tick(Testing::PlayerDriver::SettleFrames);

    Report("MainOnEnter");
    ASSERT_TRUE(Running());
    Player->Tap(*Game->Find("Canvas/MainView/Content/MiniGamesButton"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::MiniGames);
    Player->Tap(*Player->OpenLayerObject()->Find("Games/TwoCardsCoins"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::CoinsTwoCards);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("TwoCardsCoinsIntro"));
    EXPECT_TRUE(Resolve<MiniGames::Cards::CoinsCardsData>()->IsNextGameWinning);

    // The game's screen reports itself as it opens, which starts the lesson of its start button.
    ASSERT_TRUE(Running());
    Player->Tap(*Player->OpenLayerObject()->Find("StartPanel/Start"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("TwoCardsCoinsEnd"));
    EXPECT_FALSE(Running());
}

// The slot machine, open from the first job, waits for a life without the main tutorial; there
// the lesson leads from the main screen through the hub to the machine.
TEST_F(LaterLessonsFlowTest, TheSlotsIntroductionWaitsWhileTheTutorialIsOnThenLeadsToTheMachine) {
    LeaveOnly({"SlotsIntro"});
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.1");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(Resolve<MiniGames::State>()->IsUnlocked("Slots"));
    ASSERT_TRUE(Resolve<GameState>()->ShowTutorial) << "a first life";
    Report("MainOnEnter");
    EXPECT_FALSE(Running());

    Resolve<GameState>()->ShowTutorial = false;
    Report("MainOnEnter");
    ASSERT_EQ(RunningStage(), "SlotsIntro");
    engine::GameObject* button = Game->Find("Canvas/MainView/Content/MiniGamesButton");
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand(), button);
    Player->Tap(*button);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::MiniGames);
    engine::GameObject* slots = Player->OpenLayerObject()->Find("Games/Slots");
    EXPECT_EQ(Hand(), slots);
    Player->Tap(*slots);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Slots);
    EXPECT_TRUE(Passed("SlotsIntro"));
    EXPECT_FALSE(Running());
}

// The guess-card screen reports itself: the lesson points at the deal button, is passed at its
// tap, and explains the game in six messages.
TEST_F(LaterLessonsFlowTest, TheGuessCardLessonIsPassedAtTheDealAndExplainsTheGame) {
    LeaveOnly({"GuessCard"});
    Resolve<GameView::LayersManager>()->OpenLocation(GameView::GameLayer::CoinsGuessCard);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_TRUE(Running());
    EXPECT_TRUE(ReadMessages().empty()) << "the deal comes first";
    Player->Tap(*Player->OpenLayerObject()->Find("StartPanel/Start"));
    Game->Tick(5);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("GuessCard"));
    const std::vector<std::string> shown = ReadMessages();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.back(), "Good luck!");
    EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace ProjectUtils
