#include <gtest/gtest.h>

#include <string>

#include "core/welfare/WelfareGroup.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

// The whole game: a life whose health runs out gets its last chance over the game scene; giving
// it up ends the life in the game-over scene.
TEST(LastChanceGameTest, HealthRunningOutEndsInTheGameOverScene) {
    platform::testing::TempFolder folder;
    Testing::SaveLife(folder.Path(), GameStatus::Active, "Robin");
    Testing::HeadlessGame game(folder.Path());
    ASSERT_TRUE(game.StartSavedLife()) << game.SceneName();
    di::Container& project = game.Game->GetContexts().Project();
    Testing::PassLaterLessons(project);
    auto welfare = project.Resolve<GameCore::WelfareGroup>();
    // The next month's decay empties it.
    welfare->Health()->Set(0.01);
    welfare->Happiness()->Set(40.0);

    const std::string dialog = "Canvas/GameOverLayer/PopUpLayer/GameOverDialogPanel";
    // The warning that comes first holds the days until it is closed.
    ASSERT_TRUE(game.TickUntilFoundPastWarnings(dialog, 4000));
    EXPECT_EQ(project.Resolve<GameState>()->Status, GameStatus::Finished);
    game.Tick(30);
    game.Tap(dialog + "/ChoicePanel/GiveUpButton");
    game.Tick(30);
    const std::string confirmation = "Canvas/DialogLayer/PopUpLayer/GameOverConfirmationDialogPanel";
    ASSERT_NE(game.Find(confirmation), nullptr) << "on the main dialogs, over the last chance";
    game.Tap(confirmation + "/YesButton");
    game.Tick(30);
    EXPECT_TRUE(game.Find(dialog + "/TimerPanel")->IsActiveInHierarchy());
    EXPECT_EQ(game.SceneName(), "Core");

    game.RealClock->Advance(11.0);
    ASSERT_TRUE(game.TickUntilScene("GameOverScene", 200)) << game.SceneName();
    game.Tick(3);
    EXPECT_EQ(game.Find("Canvas/Reason")->GetComponent<engine::widgets::Text>()->GetText(),
              "Your health has run out.\nThe game is over.");
    EXPECT_EQ(game.Find("Canvas/HealthBar/Value")->GetComponent<engine::widgets::Text>()->GetText(), "0/100");
    EXPECT_EQ(game.Find("Canvas/HappinessBar/Value")->GetComponent<engine::widgets::Text>()->GetText(),

              std::to_string(static_cast<int>(welfare->Happiness()->Value())) + "/100")
        << "what the month left";
}

}  // namespace
}  // namespace ProjectUtils
