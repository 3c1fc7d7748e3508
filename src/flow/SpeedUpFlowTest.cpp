#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/loop/Calendar.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "core/welfare/WelfareGroup.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "platform/testing/TempFolder.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/speedup/SpeedUpTimeIndicatorBehaviour.h"

namespace ProjectUtils {
namespace {

using GameView::GameSpeed;
using Testing::HeadlessGame;
using Testing::PlayerDriver;
using Testing::SteppedServerTime;

enum class PaidWith { Video, Ticket };

// A life played from the window with the ads' desktop stand-in and a server clock the test moves:
// the pause is bought in its dialog, and the days stand still for its five minutes; then the life
// goes on to its end.
class SpeedUpFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = HeadlessGame::WithStandInAds(Folder.Path());
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock);
        Game->Game->Start();
        Player = std::make_unique<PlayerDriver>(*Game);
        ASSERT_TRUE(Player->StartNewLife("Kim"));
        Testing::PassLaterLessons(Player->Game().Game->GetContexts().Project());
        Calendar = Player->Resolve<GameCore::Calendar>();
        Speed = Player->Resolve<GameView::GameSpeedSwitcher>();
    }
    void TearDown() override {
        Player.reset();
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    engine::GameObject* SpeedButton(std::string_view name) {
        for (auto* indicator :
             Game->Find("Canvas")->GetComponentsInChildren<GameView::SpeedUpTimeIndicatorBehaviour>()) {
            if (indicator->GetGameObject().GetName() == name) {
                return &indicator->GetGameObject();
            }
        }
        return nullptr;
    }
    engine::GameObject* Dialog(const std::string& path) {
        return Game->Find(std::string(PlayerDriver::Dialogs) + "/" + path);
    }
    std::string TimerText() {
        engine::GameObject* timer = SpeedButton("Pause")->GetParent()->Find("Timer");
        return timer->IsActiveInHierarchy() ? timer->GetComponent<engine::widgets::Text>()->GetText() : "";
    }
    // Seconds of play in frames of the given length; the server clock moves with them.
    void Play(double seconds, float frame = 1.0f) { Player->Play(seconds, frame, Clock.get()); }
    long Day() const { return std::chrono::sys_days{Calendar->GetCurrentDate()}.time_since_epoch().count(); }

    // The speed dialog's paid button, shown with its caption, tapped: the choice of a video or
    // tickets, or null.
    engine::GameObject* OpenChoice(engine::GameObject& offer, const std::string& caption) {
        engine::GameObject* paid = offer.Find("LimitedUse/VideoButton");
        if (paid == nullptr || !paid->IsActiveInHierarchy()) {
            ADD_FAILURE() << "no paid button shows on " << offer.GetName();
            return nullptr;
        }
        EXPECT_EQ(paid->Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), caption);
        Player->Tap(*paid);
        Game->Tick(PlayerDriver::SettleFrames);
        return Dialog("RewardedVideoDialogPanel");
    }

    // Tap on the pause, the dialog's paid button, then the way of paying in the choice.
    void BuyPause(PaidWith way) {
        engine::GameObject* pause = SpeedButton("Pause");
        ASSERT_NE(pause, nullptr);
        Player->Tap(*pause);
        Game->Tick(PlayerDriver::SettleFrames);
        engine::GameObject* offer = Dialog("OldPauseTimeDialogPanel");
        ASSERT_NE(offer, nullptr) << "the pause is offered";
        EXPECT_EQ(offer->Find("Message")->GetComponent<engine::widgets::Text>()->GetText(),
                  "Stop the days for 5 minutes to think it over.");
        // The server clock is there: the pause can be had.
        engine::GameObject* choice = OpenChoice(*offer, "Pause now");
        ASSERT_NE(choice, nullptr) << "a video or a ticket";
        if (way == PaidWith::Ticket) {
            EXPECT_EQ(choice->Find("TicketsButton/Label")->GetComponent<engine::widgets::Text>()->GetText(),
                      "Pay 1 ticket");
            Player->Tap(*choice->Find("TicketsButton"));
        } else {
            Player->Tap(*choice->Find("VideoButton"));
            Game->Tick(2);
            engine::GameObject* ad = Game->Engine().GetScenes().GetPersistentScene().Find("TestAd");
            ASSERT_NE(ad, nullptr);
            ASSERT_TRUE(ad->IsActiveInHierarchy()) << "the test ad plays";
            // The stand-in's second of showing, in frames.
            for (int frame = 0; frame < 300 && ad->IsActiveInHierarchy(); ++frame) {
                Game->Tick();
            }
        }
        Game->Tick(PlayerDriver::SettleFrames);
    }

    platform::testing::TempFolder Folder;
    std::shared_ptr<SteppedServerTime> Clock = std::make_shared<SteppedServerTime>();
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
    std::shared_ptr<GameCore::Calendar> Calendar;
    std::shared_ptr<GameView::GameSpeedSwitcher> Speed;
};

class PaidPauseFlowTest : public SpeedUpFlowTest, public ::testing::WithParamInterface<PaidWith> {};

TEST_P(PaidPauseFlowTest, APausePaidInItsDialogStopsTheDaysForFiveMinutesAndTheLifeGoesOn) {
    Player->Resolve<Tickets::TicketsBalance>()->Set(1);
    // The stand-in loads its ad meanwhile.
    Play(40.0);

    BuyPause(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Speed->GetCurrentSpeed(), GameSpeed::Zero);
    EXPECT_EQ(Player->TopDialog(), nullptr) << "the choice and the offer closed";
    EXPECT_EQ(Player->Resolve<Tickets::TicketsBalance>()->Value(), GetParam() == PaidWith::Ticket ? 0u : 1u);
    const long paused = Day();
    EXPECT_EQ(TimerText(), "5:00");

    // Frames of five seconds keep it short.
    Play(170.0, 5.0f);
    EXPECT_EQ(Day(), paused) << "no day in the pause";
    EXPECT_EQ(TimerText(), "2:10");
    Play(125.0, 5.0f);
    EXPECT_EQ(Day(), paused);
    EXPECT_EQ(Speed->GetCurrentSpeed(), GameSpeed::Zero) << "five seconds are left";

    // Its end gives the days back at one a second; the life goes on past the pause.
    Play(10.0);
    EXPECT_EQ(Speed->GetCurrentSpeed(), GameSpeed::Normal);
    EXPECT_EQ(TimerText(), "");
    const long resumed = Day();
    Play(30.0);
    EXPECT_GE(Day() - resumed, 29);

    // The rest of this careless life, its health already low and its warnings read and closed,
    // to its last chance, given up.
    Player->Resolve<GameCore::WelfareGroup>()->Health()->Set(20.0);
    auto state = Player->Resolve<GameState>();
    for (int month = 0; month < 120 && state->Status == GameStatus::Active; ++month) {
        Play(30.0, 5.0f);
        Player->AnswerDialogs(&PlayerDriver::CloseAnswer);
    }
    ASSERT_EQ(state->Status, GameStatus::Finished) << "the life ran out";
    const std::string lastChance = std::string(PlayerDriver::GameOverDialogs) + "/GameOverDialogPanel";
    ASSERT_TRUE(Game->TickUntilFoundPastWarnings(lastChance, 600));
    Game->Tick(PlayerDriver::SettleFrames);
    Game->Tap(lastChance + "/ChoicePanel/GiveUpButton");
    Game->Tick(PlayerDriver::SettleFrames);
    Game->Tap(std::string(PlayerDriver::Dialogs) + "/GameOverConfirmationDialogPanel/YesButton");
    Game->Tick(PlayerDriver::SettleFrames);
    Game->RealClock->Advance(11.0);
    EXPECT_TRUE(Game->TickUntilScene("GameOverScene", 200)) << Game->SceneName();
}

INSTANTIATE_TEST_SUITE_P(Ways, PaidPauseFlowTest, ::testing::Values(PaidWith::Video, PaidWith::Ticket),
                         [](const auto& info) { return info.param == PaidWith::Video ? "Video" : "Ticket"; });

// The tenfold speed's dialog, which the panel opens only through other ways, sells it at its own
// location: a ticket buys ten days a second with no end.
TEST_F(SpeedUpFlowTest, TheTenfoldSpeedsDialogSellsItForATicketWithoutATimeLimit) {
    Player->Resolve<Tickets::TicketsBalance>()->Set(1);
    Play(5.0);
    Player->Resolve<GameView::DialogManager>()->Open("SpeedUpTime");
    Game->Tick(PlayerDriver::SettleFrames);
    engine::GameObject* offer = Dialog("SpeedUpTimeDialogPanel");
    ASSERT_NE(offer, nullptr);
    // No clock is needed for it.
    engine::GameObject* choice = OpenChoice(*offer, "Speed up");
    ASSERT_NE(choice, nullptr);
    Player->Tap(*choice->Find("TicketsButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Speed->GetCurrentSpeed(), GameSpeed::First);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->Resolve<Tickets::TicketsBalance>()->Value(), 0u);
    EXPECT_EQ(TimerText(), "") << "no time limit to show";

    const long before = Day();
    Play(3.0);
    EXPECT_GE(Day() - before, 29) << "ten days a second";
    // Ten minutes on the server clock, past any pause's end.
    Clock->Advance(600.0);
    Game->Tick(5);
    EXPECT_EQ(Speed->GetCurrentSpeed(), GameSpeed::First) << "still, ten minutes on";
}

}  // namespace
}  // namespace ProjectUtils
