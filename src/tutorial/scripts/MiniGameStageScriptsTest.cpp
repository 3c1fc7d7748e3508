/*
 * Drives the mini-game lessons end to end in a simulated world. A test unlocks a game in the
 * shared hub state, reports an event name, then alternates ticks and taps, so that a lesson's
 * routine can move from one highlighted button to the next. Results are read from the same objects
 * the lessons work on: the order of recorded taps, the passed stages, the started events, the
 * list's scroll position, and the win flags of the card data and the coins dealer. Unlocking and
 * marking stages as passed come before the report, since the report is what makes a lesson start.
 */
#include "tutorial/scripts/MiniGameStageScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "minigames/guesscard/Deck.h"
#include "tutorial/testing/LessonsWorld.h"
#include "util/ui/kit/Placement.h"

namespace Tutorial {
namespace {

using Names = std::vector<std::string>;

// The mini-game lessons with the hub's state, the coins two-cards game's data and the coins
// guess-card dealer among two dealers.
class MiniGamesWorld : public Testing::LessonsWorld {
public:
    // The flag, the bindings and the texts are all set before Start(), so the lessons begin with
    // the very instances that the tests later inspect. Tests unlock games afterwards through
    // State, which is shared and not copied.
    explicit MiniGamesWorld(bool showTutorial = false) {
        Game->ShowTutorial = showTutorial;
        Container.Bind<MiniGames::State>().FromInstance(State);
        Container.Bind<MiniGames::Cards::CoinsCardsData>().FromInstance(Cards);
        Container.Bind<GuessCardMiniGame::GarbleDealer>().FromInstance(Dealer("GuessCardTickets"));
        // Second dealer under the same type. A lesson that rigged the tickets dealer by mistake
        // would leave this one's WillWinInNextGame() false, and the guess-card case would fail.
        Container.Bind<GuessCardMiniGame::GarbleDealer>().FromInstance(CoinsDealer);
        // Six texts, to match GuessCardScript::StepsCount and the six messages the guess-card test
        // reads back.
        AddTexts("GuessCard", 6);
        Start();
    }

    // Static because it needs nothing from the world: the initialiser of CoinsDealer calls it too,
    // before the constructor's body runs.
    static std::shared_ptr<GuessCardMiniGame::GarbleDealer> Dealer(const std::string& game) {
        return std::make_shared<GuessCardMiniGame::GarbleDealer>(
            game, std::make_shared<GuessCardMiniGame::Deck>(game, 13, 4, nullptr),
            GuessCardMiniGame::GarbleDealer::MaxSequentialWinsCount);
    }
    engine::widgets::Button* Journaled(const std::string& marker, engine::Rect rect) {
        engine::widgets::Button* button = AddMarkedButton(marker, rect);
        // The marker is captured by value, since the listener runs long after the parameter is
        // gone. The world is captured by pointer and has to outlive the button.
        button->OnClick.AddListener([this, marker] { Tapped.push_back(marker); });
        return button;
    }

    // A list of the view's height 300 whose content of 1200 holds a marked game button at its top
    // and another at its bottom; shown at its middle.
    engine::widgets::ScrollRect* AddGamesList(const std::string& top, const std::string& bottom) {
        // Worked numbers: the content is 1200 high in a view of 300, so 900 can be scrolled, and
        // at the middle the view shows 450 to 750 below the content's top. The first card lies at
        // 20 to 120 and the second at 1100 to 1200, so both start out of sight, one on each side
        // of the content's middle at 600.
        engine::GameObject* list = Find("Canvas/MainView")->CreateChild("Games");
        ScreenKit::Place(*list, {0, 0}, {0, 0}, {0, 300}, {390, 600});
        auto* scroll = list->AddComponent<engine::widgets::ScrollRect>();
        engine::GameObject* content = list->CreateChild("Content");
        ScreenKit::Place(*content, {0, 1}, {1, 1}, {0, -1200}, {0, 0});
        scroll->SetContent(&content->GetRectTransform());
        scroll->SetHorizontal(false);
        for (const auto& [marker, y] : {std::pair{top, -120.0f}, std::pair{bottom, -1200.0f}}) {
            engine::GameObject* card = content->CreateChild(marker);
            ScreenKit::Place(*card, {0, 1}, {0, 1}, {100, y}, {200, y + 100});
            card->AddComponent<engine::widgets::Image>();
            auto* button = card->AddComponent<engine::widgets::Button>();
            button->OnClick.AddListener([this, marker] { Tapped.push_back(marker); });
            // The card is inactive while its marker is added and given the targets pool, so the
            // marker does not become active before it is initialised.
            card->SetActive(false);
            TutorialMarkerBehaviour::AddTo(*card, marker, button)->Init(Container.Resolve<TargetsPool>());
            card->SetActive(true);
        }
        // The middle differs from both expected ends, 1 and 0, so a lesson that failed to scroll
        // would be noticed for either card.
        scroll->SetVerticalNormalizedPosition(0.5f);
        Tick();
        return scroll;
    }

    // These members are initialised before the constructor's body, which binds them.
    std::shared_ptr<MiniGames::State> State = std::make_shared<MiniGames::State>();
    std::shared_ptr<MiniGames::Cards::CoinsCardsData> Cards =
        std::make_shared<MiniGames::Cards::CoinsCardsData>();
    std::shared_ptr<GuessCardMiniGame::GarbleDealer> CoinsDealer = Dealer("GuessCardCoins");
    Names Tapped;
};

TEST(MiniGameStageScriptsTest, TheSlotsWaitForTheMainTutorialWhileTheCardGamesDoNot) {
    struct Case {
        const char* Game;
        bool Unlocked;
        bool ShowTutorial;
        const char* Started;  // none: no stage
    };
    // The second row against the fourth and fifth shows the difference: with the tutorial still
    // on, the slots stay silent while both card games start. The locked rows show that no
    // introduction starts without its game.
    const std::vector<Case> cases{
        {"Slots", true, false, "SlotsIntro"},
        {"Slots", true, true, nullptr},
        {"Slots", false, false, nullptr},
        {"TwoCardsCoins", true, true, "TwoCardsCoinsIntro"},
        {"GuessCardCoins", true, true, "GuessCardCoinsIntro"},
        {"GuessCardCoins", false, false, nullptr},
    };
    for (const Case& c : cases) {
        MiniGamesWorld world(c.ShowTutorial);
        // The main road's stages are passed, so that none of them comes first.
        for (const StageDefinition& stage : StagesCatalogue::Stages()) {
            // The three introductions stay unpassed together; since at most one game is unlocked
            // per case, the event that follows tells which of them was ready.
            if (stage.Name != "SlotsIntro" && stage.Name != "TwoCardsCoinsIntro" &&
                stage.Name != "GuessCardCoinsIntro") {
                world.Progress()->MarkStageAsPassed(stage.Name);
            }
        }
        if (c.Unlocked) {
            world.State->Unlock(c.Game);
        }
        world.Report("MainOnCloseDialog");
        // The emptiness check comes first because front() on an empty vector is undefined. The
        // first event is enough: it names the stage that was started.
        EXPECT_EQ(world.Recorder->Events.empty() ? std::string("none") : world.Recorder->Events.front(),
                  c.Started ? "started " + std::string(c.Started) : "none")
            << c.Game << " " << c.ShowTutorial;
    }
}

// The hub's button, then the game's; the next game is won only once the game's button was tapped.
TEST(MiniGameStageScriptsTest, EachCardIntroductionMakesTheNextGameOfItsKindAWin) {
    for (const std::string game : {"TwoCardsCoins", "GuessCardCoins"}) {
        MiniGamesWorld world;
        world.State->Unlock(game);
        engine::widgets::Button* hub = world.Journaled("MiniGames", {20, 20, 60, 60});
        world.Report("MainOnEnter");
        world.Tick(2);
        // Added once the lesson is already under way, so its second step has to find a button that
        // did not exist when the stage started.
        world.Journaled(game, {200, 400, 100, 100});
        world.Tap(hub->GetGameObject());
        world.Tick(2);
        // After the hub's tap alone neither game may be rigged yet.
        EXPECT_FALSE(world.Cards->IsNextGameWinning || world.CoinsDealer->WillWinInNextGame()) << game;
        // The centre of the game's button, which spans 200 to 300 across and 400 to 500 in height.
        world.TapAt(250, 450);
        world.Tick(2);
        EXPECT_EQ(world.Tapped, (Names{"MiniGames", game})) << game;
        // Compared with the game's name and not just expected true, so each round also proves that
        // the other game's flag was left alone.
        EXPECT_EQ(world.Cards->IsNextGameWinning, game == "TwoCardsCoins") << game;
        EXPECT_EQ(world.CoinsDealer->WillWinInNextGame(), game == "GuessCardCoins") << game;
        EXPECT_TRUE(world.Progress()->IsPassed(game + "Intro")) << game;
        EXPECT_FALSE(world.Starter()->IsRunning()) << game;
    }
}

// No button is added and nothing is tapped: three ticks must be enough for the routine to run
// through its steps, or the lesson would hang for a player whose screen lacks the marker.
TEST(MiniGameStageScriptsTest, WithoutTheButtonsOnScreenTheIntroductionStillEndsAndRigsTheGame) {
    MiniGamesWorld world;
    world.State->Unlock("TwoCardsCoins");
    world.Report("MainOnEnter");
    world.Tick(3);
    EXPECT_TRUE(world.Progress()->IsPassed("TwoCardsCoinsIntro"));
    EXPECT_TRUE(world.Cards->IsNextGameWinning);
}

TEST(MiniGameStageScriptsTest, TheHubsListScrollsToTheTopOrTheBottomWhereTheGameIs) {
    struct Case {
        const char* Game;
        float Position;
    };
    // Both rounds use the same list, with one card at each end, so the unlocked game alone decides
    // the direction.
    for (const Case& c : {Case{"TwoCardsCoins", 1.0f}, Case{"GuessCardCoins", 0.0f}}) {
        MiniGamesWorld world;
        world.State->Unlock(c.Game);
        engine::widgets::Button* hub = world.Journaled("MiniGames", {20, 20, 60, 60});
        engine::widgets::ScrollRect* list = world.AddGamesList("TwoCardsCoins", "GuessCardCoins");
        world.Report("MainOnEnter");
        world.Tick(2);
        world.Tap(hub->GetGameObject());
        world.Tick(2);
        EXPECT_NEAR(list->GetVerticalNormalizedPosition(), c.Position, 1e-3f) << c.Game;
        world.Tap(*world.Find(std::string("Canvas/MainView/Games/Content/") + c.Game));
        world.Tick(2);
        EXPECT_EQ(world.Tapped, (Names{"MiniGames", c.Game}))
            << c.Game << ": the scrolled button takes the tap";
    }
}

TEST(GuessCardScriptTest, PassedAtTheStartTapThenSixMessages) {
    MiniGamesWorld world;
    world.Journaled("Start", {150, 100, 90, 50});
    world.Report("GuessCardOnEnter");
    world.Tick(2);
    EXPECT_FALSE(world.IsDialogShown()) << "the start button comes first";
    // Inside the button's 150 to 240 by 100 to 150.
    world.TapAt(190, 120);
    world.Tick(2);
    EXPECT_EQ(world.Tapped, Names{"Start"}) << "the tap starts the game";
    // Checked before ReadMessages() on purpose: the stage must count as passed while all six
    // messages are still to come.
    EXPECT_TRUE(world.Progress()->IsPassed("GuessCard")) << "before the explanation";
    EXPECT_EQ(world.ReadMessages(), Testing::LessonsWorld::Numbered("GuessCard", 6));
    EXPECT_FALSE(world.Starter()->IsRunning());
}

// The tap reaches the button in both rounds; what differs is whether a lesson is running to be
// passed by it. Without the introduction the stage neither starts nor gets marked.
TEST(TwoCardsEndStageScriptTest, TheStartButtonOfTheCoinsGameAfterItsIntroduction) {
    for (bool introduced : {false, true}) {
        MiniGamesWorld world;
        if (introduced) {
            world.Progress()->MarkStageAsPassed("TwoCardsCoinsIntro");
        }
        world.Journaled("TwoCoinsStart", {150, 100, 90, 50});
        world.Report("CoinsTwoCards");
        world.Tick(2);
        EXPECT_EQ(world.Starter()->IsRunning(), introduced);
        world.TapAt(190, 120);
        world.Tick(2);
        EXPECT_EQ(world.Tapped, Names{"TwoCoinsStart"});
        EXPECT_EQ(world.Progress()->IsPassed("TwoCardsCoinsEnd"), introduced);
    }
}

}  // namespace
}  // namespace Tutorial
