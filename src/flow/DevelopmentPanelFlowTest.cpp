/*
 * Checks the development panel in a running game: where it may appear, and what its buttons do to
 * the clock, notifications, saves, slots, jobs, coins and age. The fixture sets the mode and then
 * reopens the scene, because the scene's objects read the mode as they start. Tests open the panel
 * by its button, tap rows by path and compare the model before and after. The presence tests run
 * in every build and compare with the build constant, while the tests of the panel's content are
 * compiled only with the development tools.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/experience/Experience.h"
#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"

#if LIFESIM_DEVELOPMENT_TOOLS
#include <fstream>

#include <nlohmann/json.hpp>

#include "devtools/panels/JobManager.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "minigames/slots/jackpot/GuaranteeBigWin.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"
#include "online/server/PlayerInfo.h"
#include "online/server/SavedStateInfo.h"
#include "online/time/ServerTime.h"
#include "rewards/notifications/Notifications.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/stages/TutorialProgress.h"
#include "util/time/IServerTime.h"
#endif

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// The development panel of a whole game: there only in development mode of a build with the
// development tools.
class DevelopmentPanelFlowTest : public Testing::NewLifeTest {
protected:
    // The base starts the game before the mode can be set, hence the second opening of the scene.
    // The driver is made once the new scene stands.
    void SetUp() override {
        NewLifeTest::SetUp();
        // The scene's development objects look at the mode when it starts: it starts again.
        Resolve<GameState>()->DevelopmentMode = DevelopmentMode;
        // Set by the callback when the scene is open again. The wait ends after 200 frames at the
        // latest, and the fatal assert in SetUp then keeps the test body from running.
        bool reopened = false;
        Resolve<SceneTransfer>()->ReopenCurrentScene(true, [&reopened] { reopened = true; });
        for (int frame = 0; frame < 200 && !reopened; ++frame) {
            Game->Tick();
        }
        ASSERT_TRUE(reopened);
        Player = std::make_unique<PlayerDriver>(*Game);
        Game->Tick(PlayerDriver::SettleFrames);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Searched for at each call, and null where the main view has no such button.
    engine::GameObject* DeveloperButton() { return Game->Find("Canvas/MainView/Content/DevelopmentButton"); }
    // Asks the container's bindings and not the scene, so a dialog can be registered while no
    // button leads to it.
    bool DeveloperRegistered() {
        const auto dialogs = BoundDialogs(Game->Game->GetContexts().Project());
        return std::any_of(dialogs.begin(), dialogs.end(),
                           [](const DialogTemplate& dialog) { return dialog.Name == "Developer"; });
    }
    // The button must exist, as it is tapped unchecked. Gives null when no dialog opens or another
    // one is on top, so callers assert on the result.
    engine::GameObject* OpenPanel() {
        Player->Tap(*DeveloperButton());
        Game->Tick(PlayerDriver::SettleFrames);
        engine::GameObject* panel = Player->TopDialog();
        return panel && panel->GetName() == "DevelopmentDialogPanel" ? panel : nullptr;
    }
    // The slot machine's layer, opened straight.
    engine::GameObject* OpenSlots() {
        auto layers = Resolve<GameView::LayersManager>();
        layers->OpenLocation(GameView::GameLayer::Slots);
        Game->Tick(PlayerDriver::SettleFrames);
        // An expectation and not an assert, as a fatal assert can only be used in a function that
        // returns nothing.
        EXPECT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Slots);
        return Player->OpenLayerObject();
    }
    // A missing path fails and returns from this helper only; the calling test goes on. The effect
    // of a tap on the model can be checked right after it.
    void Tap(engine::GameObject* panel, std::string_view path) {
        engine::GameObject* button = panel->Find(path);
        ASSERT_NE(button, nullptr) << path;
        Player->Tap(*button);
    }

    // Read in SetUp, which runs after the constructors, so a derived fixture can still change it
    // in its own constructor.
    bool DevelopmentMode = true;
    std::unique_ptr<PlayerDriver> Player;
};

// The same game outside development mode; the constructor sets the flag in time for SetUp.
class PlayerGameFlowTest : public DevelopmentPanelFlowTest {
protected:
    PlayerGameFlowTest() { DevelopmentMode = false; }
};

TEST_F(PlayerGameFlowTest, OutOfDevelopmentModeTheMainViewHasNoDevelopmentButton) {
    EXPECT_EQ(DeveloperButton(), nullptr);
    // Registration follows the build and not the mode: with the tools built in, the dialog stays
    // registered even though its button is gone.
    EXPECT_EQ(DeveloperRegistered(), DevelopmentToolsBuilt);
}

TEST_F(PlayerGameFlowTest, OutOfDevelopmentModeTheSlotMachineHasNoDevelopmentButton) {
    engine::GameObject* layer = OpenSlots();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Find("SlotsDevelopmentButton"), nullptr);
}

TEST_F(DevelopmentPanelFlowTest, TheButtonAndTheDialogAreThereOnlyWhereTheBuildCarriesThem) {
    // Compared with the build constant instead of true, so the same test holds in builds with and
    // without the tools.
    EXPECT_EQ(DeveloperButton() != nullptr, DevelopmentToolsBuilt);
    EXPECT_EQ(DeveloperRegistered(), DevelopmentToolsBuilt);
}

#if LIFESIM_DEVELOPMENT_TOOLS

TEST_F(DevelopmentPanelFlowTest, AnHourMovesTheServerClockForEveryFeatureAtOnce) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto tuner = Resolve<ServerTimeTuner>();
    // The checks use the difference from this offset, so the clock need not start at zero. An hour
    // and then a day add up to 25 hours.
    const auto before = tuner->Offset();
    Tap(panel, "Rows/ServerTime/AddHour");
    EXPECT_EQ(tuner->Offset() - before,
              std::chrono::duration_cast<platform::TimeSpan>(std::chrono::hours(1)));
    Tap(panel, "Rows/ServerTime/AddDay");
    EXPECT_EQ(tuner->Offset() - before,
              std::chrono::duration_cast<platform::TimeSpan>(std::chrono::hours(25)));
}

TEST_F(DevelopmentPanelFlowTest, TheAdsRowShowsTheInterstitialCooldownAndTheServicesRowsTheirKeys) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    auto text = [panel](std::string_view path) {
        return panel->Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    };
    EXPECT_NE(text("Rows/Ads/Cooldown").find("<b>Launch Cooldown:</b> "), std::string::npos)
        << text("Rows/Ads/Cooldown");
    // Ignoring the cooldown hides its line, and the button's label changes to the opposite action.
    Tap(panel, "Rows/Ads/IgnoreCooldown");
    EXPECT_FALSE(panel->Find("Rows/Ads/Cooldown")->IsActiveSelf());
    EXPECT_EQ(text("Rows/Ads/IgnoreCooldown/Label"), "Check Cooldown");

    engine::GameObject* services = panel->Find("Rows/Services");
    ASSERT_EQ(services->GetChildCount(), 4);
    // The row is reached through the name of the first child, so only the order and the label are
    // fixed here.
    EXPECT_NE(text("Rows/Services/" + services->GetChild(0)->GetName() + "/Label").find("Amplitude"),
              std::string::npos);
}

// The test notification is planned when the game is paused and not when its button is tapped, so
// each check pauses first and then reads the saved plan.
TEST_F(DevelopmentPanelFlowTest, TheTestNotificationIsPlannedThirtySecondsAfterAPauseAndWithdrawnOnReturn) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto notifications = Resolve<PushNotifications::INotifications>();
    // While notifications are not authorized, the button asks for that. Only a tap after it
    // switches the test notification on.
    if (!notifications->IsAuthorized()) {
        Tap(panel, "Rows/Notifications/Button");
        Game->Tick(PlayerDriver::SettleFrames);
    }
    ASSERT_TRUE(notifications->IsAuthorized());
    Tap(panel, "Rows/Notifications/Button");
    EXPECT_EQ(panel->Find("Rows/Notifications/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Push Notifications: Test");
    // Reads the file again at each call, so every check sees the plan as it was last written.
    const auto plan = [this] {
        std::ifstream file(Folder.Path() / "notifications.json");
        return nlohmann::json::parse(file, nullptr, false)["Notifications"];
    };
    // Other notifications may stand in the same plan, so entries are picked by title. What comes
    // back is their fire times.
    const auto tests = [](const nlohmann::json& entries) {
        std::vector<std::string> times;
        for (const auto& entry : entries) {
            if (entry["Title"] == "Test notification") {
                EXPECT_EQ(entry["Text"], "This is a test notification from the development panel.");
                times.push_back(entry["FireTime"]);
            }
        }
        return times;
    };

    // The local clock is set before the pause, as the fire time is counted from it: 12:00:00 plus
    // thirty seconds gives 12:00:30.
    Game->LocalClock->SetLocal({2026, 12, 30, 12, 0, 0});
    Game->Engine().SetApplicationPause(true);
    EXPECT_EQ(tests(plan()), (std::vector<std::string>{"2026-12-30 12:00:30"}));
    Game->Engine().SetApplicationPause(false);
    // The plan is looked at one frame after the return, by which time the notification must be
    // withdrawn.
    Game->Tick();
    EXPECT_TRUE(tests(plan()).empty());

    // Switched off, the next pause plans none.
    Tap(panel, "Rows/Notifications/Button");
    Game->Engine().SetApplicationPause(true);
    EXPECT_TRUE(tests(plan()).empty());
    Game->Engine().SetApplicationPause(false);
}

TEST_F(DevelopmentPanelFlowTest, TheSecondPageShowsThePlayerAndSwitchesWhereSavesGo) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Find("MoreRows")->IsActiveSelf());
    Tap(panel, "More");
    Game->Tick(2);
    ASSERT_TRUE(panel->Find("MoreRows")->IsActiveSelf());
    EXPECT_FALSE(panel->Find("Rows")->IsActiveSelf());
    auto text = [panel](std::string_view path) {
        return panel->Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    };
    const auto player = Resolve<SupportSystem::PlayerInfo>();
    // A reverse search limited to position 0 finds the text only at the very start, so this reads
    // as "begins with". The rest of the header is left open.
    EXPECT_EQ(text("MoreRows/User/Header").rfind("<b>UserID:</b> " + player->UserID + "\n", 0), 0u)
        << text("MoreRows/User/Header");
    EXPECT_NE(text("MoreRows/Invites/Text").find("User ID: " + player->UserID), std::string::npos);
    EXPECT_EQ(text("MoreRows/AdUnits/BannerStatus").rfind("<b>ID:</b> ", 0), 0u)
        << text("MoreRows/AdUnits/BannerStatus");

    const auto saves = Resolve<SupportSystem::SavedStateInfo>();
    // The starting value is taken as found, since it is not fixed here. The first tap must turn it
    // round and the second bring it back.
    const bool local = saves->SaveToLocalStorage;
    Tap(panel, "MoreRows/User/Save");
    EXPECT_EQ(saves->SaveToLocalStorage.load(), !local);
    Tap(panel, "MoreRows/User/Save");
    EXPECT_EQ(saves->SaveToLocalStorage.load(), local);
    Tap(panel, "More");
    EXPECT_TRUE(panel->Find("Rows")->IsActiveSelf());
}

TEST_F(DevelopmentPanelFlowTest, TheSlotMachinesButtonOpensItsDebugPanelAndSkipsSpins) {
    engine::GameObject* layer = OpenSlots();
    ASSERT_NE(layer, nullptr);
    engine::GameObject* button = layer->Find("SlotsDevelopmentButton");
    ASSERT_NE(button, nullptr);
    Player->Tap(*button);
    Game->Tick(PlayerDriver::SettleFrames);
    engine::GameObject* panel = Player->TopDialog();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetName(), "SlotsDevelopmentDialogPanel");
    const auto bigWin = Resolve<SlotsIntegration::GuaranteeBigWin>();
    const auto star = Resolve<SlotsIntegration::GuaranteeJackPot>();
    const std::uint32_t stars = star->StepsToGuaranteeWinning();
    // The count is unsigned and ten is taken from it below. With 8 left, 8 - 10 would wrap round
    // to a huge number instead of going below zero.
    ASSERT_GT(stars, 10u);
    auto* label = panel->Find("Label")->GetComponent<engine::widgets::Text>();
    // Builds the text from the counters as they stand at the call, so the same lambda gives the
    // expected label before and after the skip. It stops at "Next ", and only that beginning is
    // compared.
    const auto shown = [&] {
        return "Spins to jackpot: " + std::to_string(bigWin->StepsToGuaranteeWinning()) +
               "\nSpins to star: " + std::to_string(star->StepsToGuaranteeWinning()) + "\nNext ";
    };
    EXPECT_EQ(label->GetText().rfind(shown(), 0), 0u) << label->GetText();
    Tap(panel, "Skip10");
    // Ten spins as the machine counts them, the big win's only while it may come.
    EXPECT_EQ(star->StepsToGuaranteeWinning(), stars - 10);
    EXPECT_EQ(label->GetText().rfind(shown(), 0), 0u) << label->GetText();
}

TEST_F(DevelopmentPanelFlowTest, TheJobCheatsReachTheNextAndTheLastJob) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto inventory = Resolve<GameCore::Inventory>();
    // The cheat is expected to give the very first job, which holds only for a life that has none
    // yet.
    ASSERT_FALSE(inventory->HasCategory("Job"));
    Tap(panel, "Rows/Jobs/NextJob");
    EXPECT_TRUE(inventory->HasItem("Job1.1"));

    const auto tutorial = Resolve<Tutorial::TutorialProgress>();
    // One stage is passed beforehand, so the last-job cheat meets both passed and open stages and
    // must leave all of them passed.
    tutorial->MarkStageAsPassed("Collection");
    Tap(panel, "Rows/Jobs/LastJob");
    EXPECT_TRUE(inventory->HasItem("Job7.9"));
    for (const char* stage :
         {"SlotsIntro", "GuessCardCoinsIntro", "GuessCardTicketsIntro", "TwoCardsCoinsIntro",
          "TwoCardsTicketsIntro", "Collection", "Collection3D", "Collection3D.2", "MetaStarCurrency"}) {
        EXPECT_TRUE(tutorial->IsPassed(stage)) << stage;
    }
    // Past the last job the next-job cheat does nothing.
    const auto jobs = Resolve<Development::JobManager>();
    // No job follows the last one, which the manager reports with a constant of its own; the tap
    // after it must change nothing.
    EXPECT_EQ(jobs->GetNextJobOrder(), Development::JobManager::NotFound);
    Tap(panel, "Rows/Jobs/NextJob");
    EXPECT_TRUE(inventory->HasItem("Job7.9"));
}

TEST_F(DevelopmentPanelFlowTest, AJobsRequirementsAreFulfilledAsFarAsTheyAreMissing) {
    const auto jobs = Resolve<Development::JobManager>();
    const auto welfare = Resolve<GameCore::WelfareGroup>();
    const auto experience = Resolve<GameCore::Experience>();
    const auto inventory = Resolve<GameCore::Inventory>();
    const auto balance = Resolve<GameCore::Balance>();

    // The starting values lie on both sides of what the job asks. Happiness at 80 is above 60 and
    // stays, health at 40 is raised to 60, and the 5 periods of Job1.1 grow to the 12 required.
    welfare->Happiness()->Set(80.0);
    welfare->Health()->Set(40.0);
    experience->ReportItem("Job1.1", 5);
    balance->Set(BigNumber(250.0));
    // The job is put together by hand, so the fee and the requirements do not depend on the
    // catalogue.
    CoreItems::JobItem job;
    job.Name = "Job1.2";
    job.OneTimePayment = BigNumber(1000.0);
    job.Requirements = CoreItems::RequirementsSet{{"Happiness", 60}, {"Health", 60}, {"Job1.1", 12},
                                                  {"Transport", 3},  {"Age", 40},    {"Collection", 999}};
    jobs->Activate(job);

    EXPECT_DOUBLE_EQ(welfare->Happiness()->Value(), 80.0);
    EXPECT_DOUBLE_EQ(welfare->Health()->Value(), 60.0);
    EXPECT_EQ(experience->GetPeriods("Job1.1"), 12u);
    EXPECT_TRUE(inventory->HasItem("Transport3"));
    EXPECT_TRUE(inventory->HasItem("Job1.2"));
    // Raised to the fee; the job comes granted, not bought.
    EXPECT_EQ(balance->Value(), BigNumber(1000.0));
    // Now the balance is above the fee of 1000: it must be neither lowered to it nor charged.
    balance->Set(BigNumber(5000.0));
    jobs->Activate(job);
    EXPECT_EQ(balance->Value(), BigNumber(5000.0));

    // A higher level held already is left alone.
    job.Requirements = CoreItems::RequirementsSet{{"Transport", 2}};
    jobs->Activate(job);
    EXPECT_TRUE(inventory->HasItem("Transport3"));
    EXPECT_FALSE(inventory->HasItem("Transport2"));
}

TEST_F(DevelopmentPanelFlowTest, CoinsAreAddedResetAndSetOnlyToANumberAboveNothing) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto balance = Resolve<GameCore::Balance>();
    Tap(panel, "Rows/Coins/Add");
    // A lower bound, as the added sum comes on top of whatever the new life already had.
    EXPECT_GE(balance->Value(), BigNumber(1e19));
    Tap(panel, "Rows/Coins/Reset");
    EXPECT_EQ(balance->Value(), BigNumber(0.0));

    auto* field = panel->Find("Rows/Coins/Field")->GetComponent<engine::widgets::InputField>();
    auto* set = panel->Find("Rows/Coins/Set")->GetComponent<engine::widgets::Button>();
    // An empty field, a word, a negative number and zero: for each of them the button must stay
    // off, so none can reach the balance.
    for (const char* text : {"", "abc", "-5", "0"}) {
        field->SetText(text);
        EXPECT_FALSE(set->IsInteractable()) << text;
    }
    field->SetText("1500");
    ASSERT_TRUE(set->IsInteractable());
    Tap(panel, "Rows/Coins/Set");
    EXPECT_EQ(balance->Value(), BigNumber(1500.0));
}

TEST_F(DevelopmentPanelFlowTest, SkippingYearsTakesTheLifeEnergyAndAddsTheAge) {
    engine::GameObject* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const auto life = Resolve<GameCore::LifeTime>();
    const std::uint32_t age = life->Age();
    // Twenty months left: the skip stops at none.
    life->Set(age, 20.0);
    // Three years are 36 months and only 20 are left, so the energy ends at zero and not at -16.
    // The age still grows by the full three years.
    Resolve<Development::GameCoreManager>()->SkipYears(3);
    EXPECT_EQ(life->GetLifeEnergy(), 0.0);
    EXPECT_EQ(life->Age(), age + 3);

    life->Set(age + 3, 100.0);
    Tap(panel, "Rows/Jobs/SkipYear");
    EXPECT_EQ(life->Age(), age + 4);
    // One year takes 12 months of energy, so 100 becomes 88. The margin leaves room for what the
    // running game itself uses up around the tap.
    EXPECT_NEAR(life->GetLifeEnergy(), 88.0, 0.5);
}

#endif

}  // namespace
}  // namespace ProjectUtils
