#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/MonthlyGain.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "platform/testing/TempFolder.h"
#include "ui/items/model/InventoryItem.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using ItemsView::InventoryItem;
using Testing::HeadlessGame;
using Testing::PlayerDriver;

constexpr const char* NameField = "Canvas/Panel/NameField";
constexpr const char* Bar = "Canvas/MainView/Bottom/BottomNavigation/";

// Every text shown under the object, one per line.
std::string TextsUnder(engine::GameObject* object) {
    std::string texts;
    if (object == nullptr) {
        return texts;
    }
    for (engine::widgets::Text* text : object->GetComponentsInChildren<engine::widgets::Text>()) {
        if (text->IsEnabled()) {
            texts += text->GetPlainText() + "\n";
        }
    }
    return texts;
}

// The road a new player takes, played only by taps, typing and frames on the real scenes: a new
// game, a home that opens the job list, the first job, food, studies still shut, a warning read
// and closed, the end of the life, and a new
// life from the game-over screen. A monthly loss of health makes the life short.
class NewPlayerRoadFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        di::Container& root = Game->Game->GetContexts().Root();
        // Item cooldowns run on the server clock, which the online services would give.
        root.Bind<IServerTime>().FromInstance(ServerTime);
        root.Bind<GameCore::IWelfareDynamic>().FromInstance(
            std::make_shared<Testing::MonthlyGain>(GameCore::WelfareType::Health, -10.0));
        Game->Game->Start();
        Player = std::make_unique<PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // In the new-game scene: the model's picture, a tap into the name field and the name typed
    // over the suggested one, then the start button.
    void CreateCharacter(const std::string& model, const std::string& name) {
        ASSERT_TRUE(Game->TickUntilScene("NewGameScene")) << Game->SceneName();
        Game->Tick();
        EXPECT_FALSE(Game->Find("Canvas/Panel/StartButton")->IsActiveSelf()) << "no model chosen yet";
        Game->Tap("Canvas/Characters/" + model);
        Game->Tap(NameField);
        auto* field = Game->Find(NameField)->GetComponent<engine::widgets::InputField>();
        ASSERT_TRUE(field->IsFocused());
        EXPECT_TRUE(Game->Find(std::string(NameField) + "/Text/Caret")
                        ->GetComponent<engine::widgets::Image>()
                        ->IsEnabled())
            << "the caret shows where typing goes";
        // What the keyboard sends: backspaces, then the letters.
        while (!field->GetText().empty()) {
            field->ProcessBackspace();
        }
        field->ProcessTextInput(name);
        Game->Tick();
        ASSERT_TRUE(Game->Find("Canvas/Panel/StartButton")->IsActiveSelf());
        Game->Tap("Canvas/Panel/StartButton");
        // This road is the warnings', played as a life without the tutorial: its main road would
        // come at once, and the lessons of low health on any screen.
        Testing::PassMainRoad(Game->Game->GetContexts().Project());
        ASSERT_TRUE(Game->TickUntilScene("Core", 20)) << Game->SceneName();
        Testing::WithoutTutorial(Game->Game->GetContexts().Project());
        // The first entry brings an offer: not now.
        Player->AnswerDialogs(&PlayerDriver::CloseAnswer);
        Game->Tick(PlayerDriver::SettleFrames);
    }

    // Opens the list through its bottom button and taps the item's take button.
    void Take(const std::string& button, const std::string& name) {
        ASSERT_TRUE(Player->OpenLayer(button)) << button;
        ASSERT_EQ(Player->StateOf(name), InventoryItem::State::Available) << name;
        ASSERT_TRUE(Player->TapTake(name)) << name;
        Seen(Player->AnswerDialogs([](const std::string&) { return "Done"; }));
    }

    // Days in frames of four, until a dialog opens on either layer or the days are played.
    void PlayUntilADialog(int days) {
        for (int day = 0;
             day < days && !Player->TopDialog() && !Player->TopDialog(PlayerDriver::GameOverDialogs);
             day += 4) {
            Player->Play(4.0, 4.0f, ServerTime.get());
        }
        Game->Tick(2);
    }

    void Seen(const std::vector<std::string>& panels) {
        Panels.insert(Panels.end(), panels.begin(), panels.end());
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return Player->Resolve<T>();
    }

    platform::testing::TempFolder Folder;
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
    std::vector<std::string> Panels;
};

TEST_F(NewPlayerRoadFlowTest, ANewPlayerFindsAHomeWorksEatsIsWarnedLosesTheLifeAndStartsANewOne) {
    CreateCharacter("Woman", "Kim");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(TextsUnder(Game->Find("Canvas/MainView")).find("Kim"), std::string::npos)
        << "the main view names the character";
    auto inventory = Resolve<GameCore::Inventory>();
    EXPECT_TRUE(inventory->GetAllItemsNames().empty());

    // The job list opens once there is a home: the first accommodation comes after its wait.
    ASSERT_TRUE(Game->Find(std::string(Bar) + "Job/Lock")->IsActiveSelf());
    Player->Tap(*Game->Find(std::string(Bar) + "Job"));
    EXPECT_EQ(Player->OpenLayerObject(), nullptr) << "no home yet";
    Take("Accommodation", "Accommodation1");
    ASSERT_FALSE(HasFatalFailure());
    Player->CloseLayer();
    for (int second = 0; second < 60 && !inventory->HasItem("Accommodation1"); ++second) {
        Player->Play(1.0, 1.0f, ServerTime.get());
    }
    ASSERT_TRUE(inventory->HasItem("Accommodation1"));
    Game->Tick(2);
    EXPECT_FALSE(Game->Find(std::string(Bar) + "Job/Lock")->IsActiveSelf());

    // The first job goes straight to the core; the held job's cell offers quitting instead.
    Take("Job", "Job1.1");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(inventory->HasItem("Job1.1"));
    EXPECT_NE(Player->Control("Job1.1", "Actions/QuitButton"), nullptr);
    EXPECT_EQ(Player->Control("Job1.1", "Actions/TakeButton"), nullptr);
    Player->CloseLayer();

    // Food opens with the first job and cools down first: the cell shows the wait, its end gives
    // the food.
    Take("Food", "Food1");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(Player->Control("Food1", "Actions/Timer"), nullptr);
    Player->CloseLayer();
    for (int second = 0; second < 60 && !inventory->HasItem("Food1"); ++second) {
        Player->Play(1.0, 1.0f, ServerTime.get());
    }
    EXPECT_TRUE(inventory->HasItem("Food1"));

    // Studies wait for a later job: the shut button says which.
    Player->Tap(*Game->Find(std::string(Bar) + "Education"));
    EXPECT_EQ(Player->OpenLayerObject(), nullptr);
    EXPECT_NE(TextsUnder(Game->Find("Canvas/HintsLayer/PopUpHint")).find("Studies open when you become"),
              std::string::npos);

    // Health wears down month by month: a warning comes first and is read and closed.
    auto state = Resolve<GameState>();
    auto health = Resolve<GameCore::WelfareGroup>()->Health();
    PlayUntilADialog(200);
    engine::GameObject* warning = Player->TopDialog();
    ASSERT_NE(warning, nullptr) << "health " << health->Value();
    EXPECT_EQ(warning->GetName(), "WelfareAlertDialogPanel");
    EXPECT_EQ(state->Status, GameStatus::Active);
    EXPECT_LT(health->Value(), 50.0);
    Seen(Player->AnswerDialogs(
        [](const std::string& panel) { return panel == "WelfareAlertDialogPanel" ? "Close" : "Done"; }));
    EXPECT_EQ(Player->TopDialog(), nullptr);

    // Until the life ends, the player goes on reading and closing what comes.
    const std::string lastChance = std::string(PlayerDriver::GameOverDialogs) + "/GameOverDialogPanel";
    for (int round = 0; round < 20 && Game->Find(lastChance) == nullptr; ++round) {
        PlayUntilADialog(200);
        if (Game->Find(lastChance) == nullptr) {
            Seen(Player->AnswerDialogs([](const std::string&) { return "Close"; }));
        }
    }
    ASSERT_NE(Game->Find(lastChance), nullptr) << "health " << health->Value();
    EXPECT_EQ(state->Status, GameStatus::Finished);
    Game->Tick(PlayerDriver::SettleFrames);
    // The last chance stands alone: no warning over it, none opening after it.
    EXPECT_EQ(Player->TopDialog(), nullptr) << Player->TopDialog()->GetName();
    Player->Tap(*Game->Find(lastChance + "/ChoicePanel/GiveUpButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    const std::string sure = std::string(PlayerDriver::Dialogs) + "/GameOverConfirmationDialogPanel";
    ASSERT_NE(Game->Find(sure), nullptr);
    Player->Tap(*Game->Find(sure + "/YesButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    Game->RealClock->Advance(11.0);
    ASSERT_TRUE(Game->TickUntilScene("GameOverScene", 200)) << Game->SceneName();
    Game->Tick(3);
    EXPECT_EQ(Game->Find("Canvas/Reason")->GetComponent<engine::widgets::Text>()->GetText(),
              "Your health has run out.\nThe game is over.");
    EXPECT_EQ(Game->Find("Canvas/HealthBar/Value")->GetComponent<engine::widgets::Text>()->GetText(),
              "0/100");
    std::string panels;
    for (const std::string& panel : Panels) {
        panels += panel + " ";
    }
    RecordProperty("dialogs", panels);
    EXPECT_GE(std::count(Panels.begin(), Panels.end(), "WelfareAlertDialogPanel"), 1) << panels;
    EXPECT_TRUE(Player->Unanswered().empty()) << panels;

    // A new life: from the game-over screen back to the new-game screen, and into a fresh life.
    Game->Tap("Canvas/NewLifeButton");
    CreateCharacter("Man", "Lee");
    ASSERT_FALSE(HasFatalFailure());
    auto character = Resolve<GameView::CharacterState>();
    EXPECT_EQ(character->Name, "Lee");
    EXPECT_EQ(character->Model, "Man");
    state = Resolve<GameState>();
    EXPECT_EQ(state->Status, GameStatus::Active);
    EXPECT_EQ(state->GamesCount, 2u);
    inventory = Resolve<GameCore::Inventory>();
    EXPECT_TRUE(inventory->GetAllItemsNames().empty()) << "nothing of the last life is held";
    EXPECT_EQ(Resolve<GameCore::LifeTime>()->Age(), 17u);
    EXPECT_EQ(Resolve<GameCore::Balance>()->Value().ToDouble(), 500.0);
    EXPECT_GT(Resolve<GameCore::WelfareGroup>()->Health()->Value(), 50.0);
    const std::string shown = TextsUnder(Game->Find("Canvas/MainView"));
    EXPECT_NE(shown.find("Lee"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Kim"), std::string::npos) << shown;
    EXPECT_EQ(Player->TopDialog(), nullptr);
    Player->Play(10.0, 1.0f, ServerTime.get());
    EXPECT_EQ(state->Status, GameStatus::Active) << "the new life runs on";
    // Its lists start over: the job list is shut again until a home, the first one is on offer.
    EXPECT_TRUE(Game->Find(std::string(Bar) + "Job/Lock")->IsActiveSelf());
    ASSERT_TRUE(Player->OpenLayer("Accommodation"));
    EXPECT_EQ(Player->StateOf("Accommodation1"), InventoryItem::State::Available);
}

}  // namespace
}  // namespace ProjectUtils
