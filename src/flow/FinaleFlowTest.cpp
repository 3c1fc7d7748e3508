/*
 * Plays the game from a late job to its end through the scenes' own buttons, then starts it again
 * from the same folder. The fixture binds a server clock and an event recorder before start-up, so
 * the test can move time and count events while the game uses the same objects. The test buys
 * parts in a loop, launches, waits for the finale and its film, and quits. It then compares the
 * save on disk and the rocket's resting place in a second game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/routing/IEventsReporter.h"
#include "core/items/IItemsNameProcessor.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "engine/widgets/Image.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/game/GameState.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "meta/finale/FinaleSceneAnimationBehaviour.h"
#include "meta/finale/IAnimationInfo.h"
#include "meta/model/MetaData.h"
#include "meta/scene/MetaLogic.h"
#include "meta/spaceport/SpacePort.h"
#include "tutorial/goals/Goals.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// Every event the routing hands out, whatever the services.
class RecordingEvents final : public Statistics::IEventsReporter {
public:
    int Order() const override { return 0; }
    const Statistics::NetworkList& GetNetworks() const override { return m_Networks; }
    // The name is copied into a string because the view may not outlive the call. Networks and
    // parameters are dropped, as the test only counts names.
    void LogEvent(const Statistics::NetworkList&, std::string_view eventName,
                  const Statistics::IReporter::Parameters*) override {
        Names.emplace_back(eventName);
    }
    long Count(std::string_view name) const { return std::count(Names.begin(), Names.end(), name); }

    // Repeats are kept, which lets Count tell an event sent once from one sent twice.
    std::vector<std::string> Names;

private:
    Statistics::NetworkList m_Networks;
};

// From start-up to the won game: the stars come as earnings, every part is bought and set through
// the meta scene's buttons on a driven server clock, the rocket flies, the finale plays its film,
// and the next start opens the finale's last picture.
class FinaleFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view Hammers = "Canvas/World/Hammers";
    static constexpr std::string_view Grades = "Canvas/SelectPanel/Grades";

    // The bindings go into the root context before start-up, so that services resolved during it
    // can already find them.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
        Game->Game->GetContexts().Root().Bind<Statistics::IEventsReporter>().FromInstance(Events);
    }
    // The base comes first, since both later lines need the Game it sets up.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<PlayerDriver>(*Game);
    }
    // The driver was built on *Game, so it goes before the base tears down.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    std::vector<engine::GameObject*> Shown(std::string_view path) { return Player->ShownChildren(path); }
    // False for a missing object as well as for a hidden one or one under a hidden parent, so a
    // negative check can't tell a wrong path from a hidden object.
    bool Shows(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object && object->IsActiveInHierarchy();
    }
    // Works only while the Meta scene is loaded, as neither the canvas nor the component is
    // checked for null.
    Meta::UI::MetaLogic& Logic() { return *Game->Find("Canvas")->GetComponent<Meta::UI::MetaLogic>(); }
    // An empty list would also count as finished, since all_of is true on no items.
    bool AllFinished() {
        const auto& items = Resolve<Meta::RocketLogic::MetaData>()->GradableItems;
        return std::all_of(items.begin(), items.end(), [](const auto& item) { return item.IsFinished(); });
    }
    // The first hammer standing: its grades, the first one, apply; then the mast's build and the
    // grade's countdown on the server clock.
    void BuildNextPart() {
        // The assertions in here return from this method alone, so the caller has to ask
        // HasFatalFailure before it goes on. The frames after each tap let the panel settle before
        // the next lookup.
        const auto hammers = Shown(Hammers);
        ASSERT_FALSE(hammers.empty()) << "a part to start";
        Player->Tap(*hammers.front());
        Game->Tick(PlayerDriver::SettleFrames);
        const auto grades = Shown(Grades);
        ASSERT_FALSE(grades.empty());
        Player->Tap(*grades.front());
        Game->Tick(PlayerDriver::SettleFrames);
        Player->Tap(*Game->Find("Canvas/SelectPanel/Apply"));
        Game->Tick(90);
        // The countdown polls once a second and ends at the poll after the one that read zero.
        ServerTime->Advance(6 * 3600.0);
        Game->Tick(150);
    }

    // Shared with the root context: the game reads the clock and feeds the recorder, while the
    // test keeps its own hold on both.
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::shared_ptr<RecordingEvents> Events = std::make_shared<RecordingEvents>();
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(FinaleFlowTest, TheRocketBuiltFromEarnedStarsWinsTheGameAndTheFinaleStaysWon) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    Game->Tick(PlayerDriver::SettleFrames);
    Player->Tap(*Game->Find("Canvas/MainView/Content/MetaButton"));
    ASSERT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
    Game->Tick(PlayerDriver::SettleFrames);
    // The later balance check rests on this amount: 60 earned less 57 spent on the parts leaves 3.
    Resolve<MetaIntegration::IStarsProcessor>()->ActivateStars("MissedStar", 60);
    ASSERT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 60u);

    bool sawInterior = false;
    // Twelve rounds leave room above the nine "rocket" events expected below, and keep a part that
    // never finishes from looping for ever.
    for (int part = 0; part < 12 && !AllFinished(); ++part) {
        ASSERT_FALSE(Shows("Canvas/StartButton")) << "no start before the engine";
        BuildNextPart();
        if (HasFatalFailure()) {
            return;
        }
        // Latched with |=, because the view may have turned back outside by the time the loop
        // ends.
        sawInterior |= Logic().GetRocket()->CurrentDesign() == Meta::UI::RocketDesign::Interior;
    }
    ASSERT_TRUE(AllFinished());
    EXPECT_TRUE(sawInterior) << "the windows turned the view inside";
    EXPECT_EQ(Events->Count("rocket"), 9);
    EXPECT_EQ(Events->Count("WinGame"), 0);
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 60u - 57u);
    ASSERT_TRUE(Shows("Canvas/StartButton"));
    EXPECT_TRUE(Shows("Canvas/World/Rocket/NozzlesLamp"));
    // The launch also waits for the exterior goal.
    Resolve<GoalsSystem::GoalsList>()->Find("UpgradeExterior")->Complete();

    Player->Tap(*Game->Find("Canvas/StartButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    // The event is counted soon after the tap, but the status turns to Won only by the time the
    // Finale scene is reached. The count is taken again there to show that the arrival adds no
    // second event.
    EXPECT_EQ(Events->Count("WinGame"), 1);
    EXPECT_NE(Resolve<GameState>()->Status, GameStatus::Won) << "the flight plays first";
    ASSERT_TRUE(Game->TickUntilScene("Finale", 8 * 60)) << Game->SceneName();
    EXPECT_EQ(Resolve<GameState>()->Status, GameStatus::Won);
    EXPECT_EQ(Events->Count("WinGame"), 1) << "once per rocket";

    auto info = Resolve<FinaleScene::IAnimationInfo>();
    Game->Tick(2);
    auto* film = Game->Find("Canvas")->GetComponent<FinaleScene::FinaleSceneAnimationBehaviour>();
    ASSERT_NE(film, nullptr);
    EXPECT_TRUE(film->IsPlaying());
    EXPECT_EQ(Game->Find("Canvas/World/Rocket/Body")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "Rocket/Body1_ext")
        << "the chosen grades fly";
    Game->Tick(15 * 60);
    EXPECT_FALSE(film->IsPlaying());
    EXPECT_FALSE(info->ShouldPlayAnimation());
    EXPECT_TRUE(Shows("Canvas/Characters"));

    // The game quits before the folder is read, so the check sees what a next start would load.
    Game->Quit();
    const SaveSystem::Json save = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    EXPECT_EQ(save["GameInfo"]["Status"], static_cast<int>(GameStatus::Won));
    EXPECT_EQ(save["FinaleScene"], SaveSystem::Json::parse(R"({"FinalAnimationCompleted":true})"));
    // Taken by value, because the film goes away with the game that is replaced below.
    const engine::Vector2 landed = film->Frames.back().EndPosition;

    // A second game on the same folder, started without the fixture's BeforeStart, so it gets
    // neither the test clock nor the recorder here. Player was built on the first game and must
    // not be used from this point on.
    Game = std::make_unique<Testing::HeadlessGame>(Folder.Path());
    Game->Game->Start();
    ASSERT_TRUE(Game->TickUntilScene("Finale", 120)) << Game->SceneName();
    Game->Tick(2);
    engine::RectTransform& rocket = Game->Find("Canvas/World/Rocket")->GetRectTransform();
    EXPECT_EQ(rocket.GetAnchoredPosition(), landed);
    EXPECT_TRUE(Shows("Canvas/Characters"));
    Game->Tick(120);
    // Compared again 120 frames later: the first check shows the rocket was placed at the end,
    // this one that no film is moving it.
    EXPECT_EQ(rocket.GetAnchoredPosition(), landed) << "no movement";
    EXPECT_FALSE(
        Game->Find("Canvas")->GetComponent<FinaleScene::FinaleSceneAnimationBehaviour>()->IsPlaying());
}

}  // namespace
}  // namespace ProjectUtils
