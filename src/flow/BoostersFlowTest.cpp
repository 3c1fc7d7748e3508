/*
 * Checks how saved boosters show and act in a headless game: their indicators in two columns, the
 * speed switch, the job badge and the guards that answer whether a booster is available. SetUp
 * writes the save, binds a fake server clock and starts the life, so a test begins with the
 * boosters running and the clock reachable. From there a test takes the clock away or moves it
 * forward, lets frames run so the views catch up, and reads the panel or the labels on the canvas.
 * Guards are asked directly and need no frame in between.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/GameBoosterPanelBehaviour.h"
#include "core/guards/Guard.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuard.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "di/Contexts.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/TempFolder.h"
#include "shell/guards/LocationGuard.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/speedup/SpeedUpTimeIndicatorBehaviour.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;
using GameBoosters::GameBoosterIndicatorBehaviour;
using GameBoosters::GameBoosterPanelBehaviour;
using Strings = std::vector<std::string>;

// The finish times in the saved JSON are written out as plain numbers counted from this value, so
// a change here means changing them too.
constexpr std::int64_t Now = 1767225600;

// A life saved with four running boosters, "SpeedUp" among them, played in the window on a server
// clock the test holds.
class BoostersFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        SaveSystem::TwoFilesJsonDataStorage storage(Folder.Path());
        SaveSystem::Json save = SaveSystem::Json::object();
        save["GameInfo"] = {{"Status", 1}, {"GamesCount", 1}, {"GameID", "id"}};
        save["Character"] = {{"Name", "Kim"}, {"Model", "Woman"}};
        // Counted from Now, "SpeedUp" ends after 7200 seconds, "Income" after 30, and "Business"
        // and "Health" after 3600. "Immortal" is unlimited and has no timer.
        save["Boosters"] =
            SaveSystem::Json::parse(R"({"UnlimitedBoosters": ["Immortal"], "BoostersWasUsed": [],
            "ActiveTimers": {
                "SpeedUp": {"FinishTimeStamp": 1767232800, "PendingDuration": 0, "IsIncombustible": true},
                "Income": {"FinishTimeStamp": 1767225630, "PendingDuration": 0, "IsIncombustible": false},
                "Business": {"FinishTimeStamp": 1767229200, "PendingDuration": 0, "IsIncombustible": false},
                "Health": {"FinishTimeStamp": 1767229200, "PendingDuration": 0, "IsIncombustible": false}}})");
        save["Revision"] = 1;
        storage.Save(save);
        // Bound before the life starts, so that the boosters loaded from the save measure their
        // time against the test's clock.
        Game.Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock);
        ASSERT_TRUE(Game.StartSavedLife());
    }
    void TearDown() override {
        Player.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    GameBoosterPanelBehaviour* Panel() {
        engine::GameObject* content = Game.Find("Canvas/MainView/Content");
        return content ? content->GetComponentInChildren<GameBoosterPanelBehaviour>() : nullptr;
    }
    // Lists a column from its first child to its last. A null column gives an empty list, and a
    // child without an indicator gives "?", so a stray object makes the comparison fail instead of
    // being passed over.
    static Strings Names(engine::GameObject* column) {
        Strings names;
        for (int i = 0; column && i < column->GetChildCount(); ++i) {
            auto* view = column->GetChild(i)->GetComponent<GameBoosterIndicatorBehaviour>();
            names.push_back(view ? view->GetIndicator()->Name() : "?");
        }
        return names;
    }
    // A press and release on the middle of the object, then a frame.
    void TapOn(engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Game.Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Game.Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Game.Tick();
    }
    // The text must match in full and its object must be active with all its parents, so a label
    // that is filled in but hidden does not count.
    bool Shows(const std::string& text) {
        for (auto* label : Game.Find("Canvas")->GetComponentsInChildren<engine::widgets::Text>()) {
            if (label->GetText() == text && label->GetGameObject().IsActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    platform::testing::TempFolder Folder;
    std::shared_ptr<testing::FakeServerTime> Clock = std::make_shared<testing::FakeServerTime>(Now, true);
    Testing::HeadlessGame Game{Folder.Path()};
    std::unique_ptr<Testing::PlayerDriver> Player = std::make_unique<Testing::PlayerDriver>(Game);
};

TEST_F(BoostersFlowTest, TheSavedBoostersShowOnTheMainViewAndTenTimesSpeedIsOffered) {
    GameBoosterPanelBehaviour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The first column holds three indicators and the rest go to the second. The order is not that
    // of the JSON text, where "SpeedUp" stands first.
    EXPECT_EQ(Names(panel->Container.FirstColumn), (Strings{"Income", "Business", "Health"}));
    EXPECT_EQ(Names(panel->Container.OtherColumns), (Strings{"SpeedUp"}));
    EXPECT_EQ(panel->Find("Immortal"), nullptr) << "unlimited";
    EXPECT_TRUE(Shows("Immortal")) << "the years left of an immortal character";
    // This is the largest 32-bit unsigned value; it must not be printed as a number of years.
    EXPECT_FALSE(Shows("4294967295 years left"));
    EXPECT_TRUE(panel->Find("SpeedUp")->Glow->IsActiveInHierarchy());
    EXPECT_EQ(panel->Find("SpeedUp")->TimerLabel->GetText(), "02:00:00");

    // The speed switch goes to ten times at once, without its dialog.
    GameView::SpeedUpTimeIndicatorBehaviour* fast = nullptr;
    for (auto* indicator :
         Game.Find("Canvas")->GetComponentsInChildren<GameView::SpeedUpTimeIndicatorBehaviour>()) {
        if (indicator->GetGameObject().GetName() == "Fast") {
            fast = indicator;
        }
    }
    ASSERT_NE(fast, nullptr);
    // Only the blue channel is compared, as the sign that the indicator wears the active colour.
    EXPECT_EQ(fast->m_Target->GetColour().B, GameView::SpeedUpTemplates::ActiveColour.B) << "offered";
    TapOn(fast->GetGameObject());
    EXPECT_EQ(Player->Resolve<GameView::GameSpeedSwitcher>()->GetCurrentSpeed(), GameView::GameSpeed::First);
    EXPECT_EQ(Player->TopDialog(), nullptr);
}

TEST_F(BoostersFlowTest, WithTheClockLostTheGlowIsOffTheLabelsReadZeroAndATapSaysThereIsNoConnection) {
    // The life started with the clock reachable, so this covers losing it in mid-game. The ticks
    // that follow give the indicators time to notice.
    Clock->SetAvailable(false);
    Game.Tick(70);
    GameBoosterPanelBehaviour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"Income", "Business", "Health", "SpeedUp"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(panel->Find(name), nullptr) << "a booster waiting for the clock stays";
        EXPECT_FALSE(panel->Find(name)->Glow->IsActiveInHierarchy());
        // Zero here means that the time left is unknown, not that it has run out: the indicators
        // are still in the panel, while an expired one is removed.
        EXPECT_EQ(panel->Find(name)->TimerLabel->GetText(), "00:00:00");
    }
    // The message must be absent before the tap, or finding it afterwards would prove nothing.
    EXPECT_FALSE(Shows("No internet connection"));
    TapOn(panel->Find("Business")->GetGameObject());
    Game.Tick(10);
    EXPECT_TRUE(Shows("No internet connection"));
}

TEST_F(BoostersFlowTest, WhenOneInTheFirstColumnRunsOutTheSecondColumnsFirstMovesUp) {
    const std::string badge = "Canvas/MainView/Bottom/BottomNavigation/Job/JobIncomeBoosterBadge/Badge";
    ASSERT_NE(Game.Find(badge), nullptr);
    EXPECT_TRUE(Game.Find(badge)->IsActiveSelf()) << "job income doubled by \"Income\"";
    // Lands exactly on the finish time of "Income", Now + 30, so a booster counts as over at that
    // very second and not one later.
    Clock->Advance(30s);
    Game.Tick(70);
    GameBoosterPanelBehaviour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // "Income" leaves a gap in the first column, the two below it move up, and "SpeedUp" comes
    // over from the second column, which is then empty.
    EXPECT_EQ(Names(panel->Container.FirstColumn), (Strings{"Business", "Health", "SpeedUp"}));
    EXPECT_TRUE(Names(panel->Container.OtherColumns).empty());
    EXPECT_EQ(panel->Find("Income"), nullptr);
    EXPECT_FALSE(Game.Find(badge)->IsActiveSelf());
}

TEST_F(BoostersFlowTest, TheBoostersGuardsComeFirstAndFollowTheirBoosters) {
    // The test relies on the guards coming back in the order they were bound, so moving the
    // boosters' bindings behind another feature's makes it fail.
    const auto guards = Game.Game->GetContexts().Project().ResolveAll<GameCore::IGuard>();
    const auto names = GameBoosters::BoosterNames::GetAllBoosters();
    // Only what the guard registry's own row (9 of the root list) binds stands before them: the
    // location guards and the guards of features opened by a job.
    std::size_t first = 0;
    // Skips the leading guards of the two allowed kinds and stops at the first of another type,
    // which has to be the first booster's.
    while (first < guards.size() &&
           (std::dynamic_pointer_cast<const GameView::LocationGuard>(guards[first]) ||
            std::dynamic_pointer_cast<const GameCore::JobGuard>(guards[first]))) {
        ++first;
    }
    // Keeps the index first + i inside the list in the loop below.
    ASSERT_GE(guards.size(), first + names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(guards[first + i]->Tag(), names[i]) << "bound before any other feature's";
    }
    auto registry = Player->Resolve<GameCore::Guard>();
    EXPECT_TRUE(registry->IsAvailable("SpeedUp"));
    EXPECT_TRUE(registry->IsAvailable("Immortal"));
    // "TimeMachine" is a booster that the save does not hold, neither as unlimited nor with a
    // timer.
    EXPECT_FALSE(registry->IsAvailable("TimeMachine"));
    // No tick follows, so the guard's answer changes as soon as the clock is lost. A timed booster
    // cannot be confirmed without the clock, while an unlimited one does not depend on it.
    Clock->SetAvailable(false);
    EXPECT_FALSE(registry->IsAvailable("SpeedUp"));
    EXPECT_TRUE(registry->IsAvailable("Immortal"));
}

}  // namespace
}  // namespace ProjectUtils
