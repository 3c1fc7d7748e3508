/*
 * Plays the rocket's building scene from the first hammer to the launch and compares the screen
 * with the rocket's data, the star and ticket balances and the game status. A typical test puts
 * the data into a chosen state, enters the scene with the spaceport already standing, taps its way
 * through the panels and lets frames pass before it looks. Grades cool on the stepped server
 * clock, while animations, the video and the flight run on frames, counted here as 60 to a second.
 * Data that should be in place when the scene opens is written before entering it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/game/GameState.h"
#include "meta/model/MetaData.h"
#include "meta/scene/GradeButton.h"
#include "meta/scene/MetaLogic.h"
#include "meta/spaceport/SpacePort.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/goals/Goals.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// The rocket's scene in the window, once the spaceport stands: hammers, the grade panel, the
// countdowns on the server clock and the parts as they are built.
class MetaSceneFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/MetaButton";
    static constexpr std::string_view Hammers = "Canvas/World/Hammers";
    static constexpr std::string_view Grades = "Canvas/SelectPanel/Grades";

    // The clock must be bound before the game starts, so that the grades' countdowns read the time
    // the tests advance.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    // The lessons are passed before any tap, and Player needs the Game that the base set-up has
    // prepared.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<PlayerDriver>(*Game);
    }
    // The driver works on *Game and so has to go first.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Supplies the two conditions for reaching the rocket, the final job and a standing spaceport,
    // without paying or waiting. A failed ASSERT in here ends only this helper, not the test that
    // called it.
    void EnterMeta() {
        Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
        Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
        Game->Tick(PlayerDriver::SettleFrames);
        // An offer for the new job's income comes first: not now.
        Player->AnswerDialogs(&PlayerDriver::CloseAnswer);
        Player->Tap(*Game->Find(ButtonPath));
        ASSERT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
        Game->Tick(PlayerDriver::SettleFrames);
    }
    std::vector<engine::GameObject*> Shown(std::string_view path) { return Player->ShownChildren(path); }
    // Looks the child up relative to the given object, for texts inside one of several similar
    // objects such as the grades.
    std::string Text(engine::GameObject& object, std::string_view child) {
        engine::GameObject* found = object.Find(child);
        return found ? found->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    std::string Text(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    // False covers both a hidden object and a missing one, so a negative check also passes when
    // the path no longer exists. Paths used that way must be kept up to date with the scene.
    bool Shows(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object && object->IsActiveInHierarchy();
    }
    // Gives the sprite's name, or an empty string when the object is missing or hidden, so a match
    // proves the picture and its visibility together.
    std::string Picture(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object && object->IsActiveInHierarchy()
                   ? object->GetComponent<engine::widgets::Image>()->GetSprite()
                   : std::string();
    }
    // Opens the grades of the only hammer standing and buys the grade in the given place.
    void Buy(int place) {
        // Relies on a single hammer being visible, since there is no argument to choose between
        // several. The stars must be set beforehand: whether the purchase went through is left for
        // the caller to check.
        const auto hammers = Shown(Hammers);
        ASSERT_EQ(hammers.size(), 1u);
        Player->Tap(*hammers.front());
        Game->Tick(PlayerDriver::SettleFrames);
        const auto grades = Shown(Grades);
        // Places count from zero, so with three grades 0 to 2 are accepted and 3 fails. A negative
        // place becomes a huge unsigned number in the cast and fails here as well, before it is
        // used as an index.
        ASSERT_GT(grades.size(), static_cast<std::size_t>(place));
        Player->Tap(*grades[static_cast<std::size_t>(place)]);
        Game->Tick(PlayerDriver::SettleFrames);
        Player->Tap(*Game->Find("Canvas/SelectPanel/Apply"));
        Game->Tick(PlayerDriver::SettleFrames);
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(MetaSceneFlowTest, OneHammerStandsOverTheNozzlesAndTheirGradesShowPricesAndTitles) {
    EnterMeta();
    const auto hammers = Shown(Hammers);
    ASSERT_EQ(hammers.size(), 1u) << "only the nozzles depend on nothing";
    EXPECT_TRUE(Shows("Canvas/World/Rocket/NozzlesSilhouette"));
    EXPECT_TRUE(Shows("Canvas/World/Rocket/BodySilhouette"));
    EXPECT_FALSE(Shows("Canvas/World/Rocket/AstronomyCabinSilhouette")) << "the cabin is seen only inside";

    // One star short of the cheapest grade, so that Apply has something to refuse.
    Resolve<MetaIntegration::StarsBalance>()->Set(3);
    Player->Tap(*hammers.front());
    Game->Tick(PlayerDriver::SettleFrames);
    const auto grades = Shown(Grades);
    ASSERT_EQ(grades.size(), 3u);
    std::vector<std::string> costs;
    for (engine::GameObject* grade : grades) {
        costs.push_back(Text(*grade, "Cost"));
    }
    EXPECT_EQ(costs, (std::vector<std::string>{"4", "12", "20"}));
    // No grade has been tapped yet and the bubble already names one, so the panel opens with a
    // grade selected. The Apply below is pressed on that selection.
    EXPECT_EQ(Text("Canvas/SelectPanel/Bubble/Text"), "Simple nozzles");
    EXPECT_FALSE(Shows("Canvas/BottomMenu")) << "the menu gives way to the panel";
    EXPECT_EQ(Shown(Hammers).size(), 0u) << "the targets wait while the panel is open";

    Player->Tap(*Game->Find("Canvas/SelectPanel/Apply"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 3u) << "three stars buy nothing";

    Player->Tap(*Game->Find("Canvas/SelectPanel/Cancel"));
    Game->Tick(PlayerDriver::SettleFrames);
    // Cancelling has to undo everything the open panel had hidden: both the menu and the hammer
    // come back.
    EXPECT_FALSE(Shows(Grades));
    EXPECT_TRUE(Shows("Canvas/BottomMenu"));
    EXPECT_EQ(Shown(Hammers).size(), 1u);
}

// The rocket lessons reach the scene's menus once it has been shown.
TEST_F(MetaSceneFlowTest, TheLessonsOpenTheFirstQuestsGradesAndSeeTheBuildMenu) {
    // Resolved while the game scene is still open and kept across the scene change, so the same
    // object must answer with an empty menu first and with the scene's hammer later.
    auto lessons = Resolve<Tutorial::MetaControls>();
    EXPECT_TRUE(lessons->GetBuildMenu().empty()) << "before the rocket scene was ever shown";
    EnterMeta();
    ASSERT_EQ(lessons->GetBuildMenu().size(), 1u) << "the one hammer standing";
    // The first argument picks the quest and the second the grade to select, both counted from
    // zero. With too few stars the call leaves the panel closed.
    lessons->ShowBuildMenu(0, 1);
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Shows(Grades)) << "no quest is open to the stars held";
    // Twenty stars remove the price as a reason for refusing, so the next call can fail only
    // because there is no quest at index 1.
    Resolve<MetaIntegration::StarsBalance>()->Set(20);
    lessons->ShowBuildMenu(1, 0);
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Shows(Grades)) << "only one quest is open: there is no second";
    lessons->ShowBuildMenu(0, 1);
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_TRUE(Shows(Grades));
    const auto variants = lessons->GetSelectBuildVariantMenu();
    ASSERT_EQ(variants.size(), 3u);
    // The selected variant has to be the one at index 1, matching the second argument of the call,
    // and the first one must not stay selected beside it.
    auto* second = variants[1]->GetGameObject().GetComponent<Meta::UI::GradeButton>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(variants[0]->GetGameObject().GetComponent<Meta::UI::GradeButton>()->IsSelected());
}

TEST_F(MetaSceneFlowTest, ABoughtGradeCoolsOnTheServerClockAndThenTheNextPartsOpen) {
    EnterMeta();
    // 30 stars less the first grade's 4 leave the 26 checked below.
    Resolve<MetaIntegration::StarsBalance>()->Set(30);
    Buy(0);
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 26u);
    EXPECT_EQ(Picture("Canvas/World/Rocket/Nozzles"), "Rocket/Nozzles1");
    Game->Tick(60);  // the mast's build
    const auto panels = Shown("Canvas/World/Cooldowns");
    ASSERT_EQ(panels.size(), 1u);
    // A second of frames has passed since the purchase and the label still shows all five minutes,
    // because only the server clock moves it.
    EXPECT_EQ(Text(*panels.front(), "Cooldown/Time"), "00:05:00");
    EXPECT_EQ(Shown(Hammers).size(), 0u) << "the body waits for the nozzles' grade";

    // 300 seconds less 120 leave 180, shown as 00:03:00. The 70 frames, a little over a second,
    // give the label time to follow the jump.
    ServerTime->Advance(120.0);
    Game->Tick(70);
    EXPECT_EQ(Text(*panels.front(), "Cooldown/Time"), "00:03:00");
    // 120 and 180 add up to exactly the 300 seconds of the grade, so the countdown has to end at
    // the limit and not a moment past it.
    ServerTime->Advance(180.0);
    Game->Tick(70);
    EXPECT_EQ(Shown("Canvas/World/Cooldowns").size(), 0u);
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    EXPECT_TRUE(meta->FindItem("Nozzles")->IsFinished());
    EXPECT_GT(meta->MetaProgressPercent, 0.0);
    // The count is one again, but for another part: the nozzles' hammer is gone and the body's has
    // taken its place.
    EXPECT_EQ(Shown(Hammers).size(), 1u) << "the body can be started";
    EXPECT_TRUE(Shows("Canvas/World/Rocket/BodySilhouette"));
}

// Every part in its first grade, set; the engine start too unless told.
void BuildRocket(Meta::RocketLogic::MetaData& meta, const Meta::RocketLogic::QuestList& quests,
                 bool withEngine) {
    // The items have to exist before they can be marked. The launch test calls this function twice
    // on the same data, first without and then with the engine start.
    meta.FillIfEmpty(quests);
    for (auto& item : meta.GradableItems) {
        if (!withEngine && item.Key == "EngineOn") {
            continue;
        }
        // Bought and set are separate steps: a grade that is bought but not set is still cooling.
        // Marking both skips the stars and the countdown.
        item.Grades.front().IsBought = true;
        item.Grades.front().IsSetted = true;
        item.SelectedGrade = item.Grades.front().Key;
    }
}

TEST_F(MetaSceneFlowTest, TheStartButtonComesWithTheEngineAndTheLaunchWinsTheGameOnce) {
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    BuildRocket(*meta, *Resolve<Meta::RocketLogic::QuestList>(), false);
    EnterMeta();
    EXPECT_FALSE(Shows("Canvas/StartButton")) << "no engine start yet";
    EXPECT_FALSE(Shows("Canvas/World/Rocket/NozzlesLamp")) << "lamps wait for the engine";
    EXPECT_TRUE(Shows("Canvas/World/Rocket/Nozzles"));
    // The scene is left and entered again around the change to the data, so that the second visit
    // starts with the engine already built.
    Player->Tap(*Game->Find("Canvas/BackButton"));
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    Game->Tick(PlayerDriver::SettleFrames);

    BuildRocket(*meta, *Resolve<Meta::RocketLogic::QuestList>(), true);
    Player->Tap(*Game->Find(ButtonPath));
    ASSERT_TRUE(Game->TickUntilScene("Meta"));
    Game->Tick(PlayerDriver::SettleFrames);
    ASSERT_TRUE(Shows("Canvas/StartButton"));
    EXPECT_TRUE(Shows("Canvas/World/Rocket/NozzlesLamp")) << "the built parts light up";
    EXPECT_FALSE(meta->IsMetaCompleted);
    // The launch also waits for the exterior goal.
    Resolve<GoalsSystem::GoalsList>()->Find("UpgradeExterior")->Complete();

    Player->Tap(*Game->Find("Canvas/StartButton"));
    // Ten frames are enough for the rocket to be recorded as completed, while the game's status
    // turns to won only at the end of the flight.
    Game->Tick(10);
    EXPECT_TRUE(meta->IsMetaCompleted);
    EXPECT_FALSE(Shows("Canvas/BottomMenu"));
    EXPECT_FALSE(Shows("Canvas/BackButton"));
    EXPECT_FALSE(Shows("Canvas/StartButton")) << "nothing to start twice";
    EXPECT_NE(Resolve<GameState>()->Status, GameStatus::Won) << "the flight plays first";
    Game->Tick(60);
    EXPECT_TRUE(Shows("Canvas/World/Rocket/Flame")) << "the mast has let go";
    EXPECT_TRUE(Shows("Canvas/SpaceBackground"));
    // With the 70 frames before it this makes 490 since the tap, a little over eight seconds, by
    // which time the win must have been given.
    Game->Tick(7 * 60);
    EXPECT_EQ(Resolve<GameState>()->Status, GameStatus::Won);
}

TEST_F(MetaSceneFlowTest, TheReplacementWindowListsTheBuiltPartsAndOpensTheirGrades) {
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    // The engine start is left out on purpose: it is the one part still to build and gives the
    // hammer expected at the end.
    BuildRocket(*meta, *Resolve<Meta::RocketLogic::QuestList>(), false);
    EnterMeta();
    Player->Tap(*Game->Find("Canvas/BottomMenu/ReplacementButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    ASSERT_TRUE(Shows("Canvas/ReplacementWindow/Window"));
    const auto fields = Shown("Canvas/ReplacementWindow/Window/Fields");
    ASSERT_FALSE(fields.empty()) << "the built parts, not an empty window";
    EXPECT_EQ(fields.front()->GetName(), "Nozzles");
    EXPECT_EQ(Text(*fields.front(), "Title"), "Simple nozzles");
    EXPECT_EQ(Shown(Hammers).size(), 0u) << "the rocket waits while the window is open";

    // A tap on a field has to close the window as well as open the grades, so the two never show
    // together.
    Player->Tap(*fields.front());
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Shows("Canvas/ReplacementWindow/Window"));
    EXPECT_TRUE(Shows(Grades)) << "the part's grades";
    Player->Tap(*Game->Find("Canvas/SelectPanel/Cancel"));
    Game->Tick(PlayerDriver::SettleFrames);

    Player->Tap(*Game->Find("Canvas/BottomMenu/ReplacementButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    // Only the size of the earlier list is used here. Its pointers come from the window's first
    // opening and are not touched again.
    EXPECT_EQ(Shown("Canvas/ReplacementWindow/Window/Fields").size(), fields.size()) << "and again";
    Player->Tap(*Game->Find("Canvas/ReplacementWindow/Window/Close"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Shows("Canvas/ReplacementWindow/Window"));
    EXPECT_EQ(Shown(Hammers).size(), 1u) << "the engine start can be built again";
}

TEST_F(MetaSceneFlowTest, AGradeStillCoolingKeepsTheRocketOnTheGround) {
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    BuildRocket(*meta, *Resolve<Meta::RocketLogic::QuestList>(), true);
    // Takes back just the set flag of one part, which leaves the body bought but cooling while the
    // others are finished.
    meta->FindItem("Body")->Grades.front().IsSetted = false;
    EnterMeta();
    // The button depends on the engine start alone, so it shows even now; the refusal comes only
    // with the tap.
    ASSERT_TRUE(Shows("Canvas/StartButton"));
    Player->Tap(*Game->Find("Canvas/StartButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    ASSERT_NE(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->TopDialog()->GetName(), "MetaNotCompletedDialogPanel");
    // Nine seconds are 540 frames, longer than the 490 the winning launch is given in its own
    // test, so a win that was merely delayed would be noticed.
    Game->Tick(9 * 60);
    EXPECT_FALSE(meta->IsMetaCompleted);
    EXPECT_NE(Resolve<GameState>()->Status, GameStatus::Won);
    EXPECT_TRUE(Shows("Canvas/BottomMenu"));
}

TEST_F(MetaSceneFlowTest, TheCountdownsVideoTakesTheTablesStepOffAndTicketsEndIt) {
    EnterMeta();
    Resolve<MetaIntegration::StarsBalance>()->Set(30);
    Buy(0);
    Game->Tick(60);
    const auto panels = Shown("Canvas/World/Cooldowns");
    ASSERT_EQ(panels.size(), 1u);
    engine::GameObject* video = panels.front()->Find("Cooldown/VideoButton");
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsActiveInHierarchy()) << "the ads offer the video";
    // Three seconds of frames cover the two-second loading, so the video is ready before its
    // button is tapped.
    Game->Tick(3 * 60);  // the stand-in loads its video in 2 s

    Player->Tap(*video);
    Game->Tick(PlayerDriver::SettleFrames);
    engine::GameObject* dialog = Player->TopDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetName(), "SpeedUpRewardedVideoDialogPanel");
    // A five-minute grade: one video takes a minute off; the tickets, thirty seconds' worth each,
    // end it at once, and their label says so.
    EXPECT_EQ(Text(*dialog, "VideoReward"), "\u22121 minute");
    EXPECT_EQ(Text(*dialog, "TicketsReward"), "Finish now");
    // The five minutes are 300 seconds; at 30 seconds a ticket that makes 10 tickets.
    EXPECT_EQ(Text(*dialog, "TicketsButton/Label"), "Pay 10 tickets");
    Player->Tap(*dialog->Find("VideoButton"));
    Game->Tick(6 * 60);  // the stand-in's five seconds of showing
    Game->Tick(PlayerDriver::SettleFrames);
    // The server clock has not been advanced, so the missing minute comes from the video alone:
    // 300 - 60 = 240 seconds.
    EXPECT_EQ(Text(*panels.front(), "Cooldown/Time"), "00:04:00");
    EXPECT_EQ(Player->TopDialog(), nullptr) << "the choice closes after the video";

    Resolve<Tickets::TicketsBalance>()->Set(20);
    Player->Tap(*video);
    Game->Tick(PlayerDriver::SettleFrames);
    ASSERT_NE(Player->TopDialog(), nullptr);
    // The price follows the time left and not the grade's full length: 240 / 30 = 8 tickets.
    // Paying them from 20 leaves the 12 checked below.
    EXPECT_EQ(Text(*Player->TopDialog(), "TicketsButton/Label"), "Pay 8 tickets");
    Player->Tap(*Player->TopDialog()->Find("TicketsButton"));
    Game->Tick(70);
    EXPECT_EQ(Resolve<Tickets::TicketsBalance>()->Value(), 12u);
    EXPECT_EQ(Shown("Canvas/World/Cooldowns").size(), 0u) << "tickets end the countdown";
    EXPECT_TRUE(Resolve<Meta::RocketLogic::MetaData>()->FindItem("Nozzles")->IsFinished());
}

TEST_F(MetaSceneFlowTest, TheSkysLoopsRunFromTheScenesStartAndEndWithTheScene) {
    EnterMeta();
    engine::GameObject* sky = Game->Find("Canvas/Sky");
    ASSERT_NE(sky, nullptr);
    // Siblings are drawn in index order, so the lower index puts the sky behind the world.
    EXPECT_LT(sky->GetSiblingIndex(), Game->Find("Canvas/World")->GetSiblingIndex()) << "behind the rocket";
    EXPECT_EQ(Picture("Canvas/Sky/Star1"), "Rocket/sky_star");
    EXPECT_FALSE(Shows("Canvas/Sky/Airplane/Plane")) << "no airplane until one flies";
    EXPECT_FALSE(Shows("Canvas/Sky/FallingStars/Star"));

    // Declared in the test's body because the listeners below write to it by reference. The scene
    // that holds them is left before the map goes out of scope.
    std::map<std::string, int> played;
    for (int i = 0; i < sky->GetChildCount(); ++i) {
        engine::GameObject* element = sky->GetChild(i);
        // The search is anchored at position 0: "Star1" is counted under "Star", while
        // "FallingStars" contains the word further on and keeps its own name.
        const std::string kind = element->GetName().rfind("Star", 0) == 0 ? "Star" : element->GetName();
        element->GetComponent<engine::Animator>()->StateStarted.AddListener(
            [&played, kind](int, const std::string& state) {
                // Idle states start between the shows and would otherwise be counted as shows
                // themselves.
                if (state.find("_idle") == std::string::npos) {
                    ++played[kind];
                }
            });
    }
    bool airplaneSeen = false;
    // Sixteen seconds reach just past the falling stars at 15 s. The airplane is looked for on
    // every frame, since it need not be visible any more when the loop ends.
    for (int frame = 0; frame < 16 * 60; ++frame) {
        Game->Tick();
        airplaneSeen = airplaneSeen || Shows("Canvas/Sky/Airplane/Plane");
    }
    EXPECT_GE(played["Star"], 6) << "a star shines every 2 s";
    EXPECT_EQ(played["Airplane"], 1) << "an airplane at 10 s";
    EXPECT_EQ(played["FallingStars"], 1) << "stars fall at 15 s";
    EXPECT_TRUE(airplaneSeen);

    Player->Tap(*Game->Find("Canvas/BackButton"));
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    EXPECT_EQ(Game->Find("Canvas/Sky"), nullptr);
    // Twenty seconds are longer than the 2, 10 and 15 s of the loops, so one that had outlived its
    // scene would have come due here.
    Game->Tick(20 * 60);  // nothing of the sky plays on in the game scene

    Player->Tap(*Game->Find(ButtonPath));
    ASSERT_TRUE(Game->TickUntilScene("Meta"));
    Game->Tick(10 * 60 + PlayerDriver::SettleFrames);
    EXPECT_TRUE(Shows("Canvas/Sky/Airplane/Plane")) << "a new visit starts the loops again";
}

}  // namespace
}  // namespace ProjectUtils
