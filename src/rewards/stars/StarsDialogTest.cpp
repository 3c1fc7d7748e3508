/*
 * Runs star grants through the container's bindings and the task queue, then reads what the opened
 * panel shows. A grant goes from OnStars into the queue as a StarsTask, and its dialog is on
 * screen only after StartNextTask, so the tests that read the panel start a task first. Other
 * tests stop at the queue, or ask the settings and the sprite atlas directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "rewards/animation/StarsAnimationSettings.h"
#include "rewards/stars/StarsDialogInstaller.h"
#include "rewards/stars/StarsDialogSettings.h"
#include "rewards/stars/StarsDialogTemplate.h"
#include "rewards/stars/StarsObserver.h"
#include "rewards/stars/StarsRewardIconSpriteAtlas.h"
#include "rewards/stars/StarsTask.h"
#include "rewards/stars/StarsTaskInstaller.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace RewardSystem {
namespace {

constexpr const char* Panel = "Screen/DialogLayer/StarsDialogPanel";

// The dialogs and the task queue as the game installs them, with the stars dialog's installers.
class StarsDialogGame : public GameView::Testing::TaskDialogGame {
public:
    // The order matters at the end: the observer is resolved after both installers have run, since
    // StarsTaskInstaller is what binds IStarsObserver.
    StarsDialogGame() {
        UseGameFormatters();
        Table->Set("StarsDialog/Received", "You got {0: star, stars}");
        Container.Install<StarsDialogInstaller>();
        Container.Install<StarsTaskInstaller>();
        StarsDialogTemplate::Register(Engine->GetTemplates());
        // The static cast relies on the container binding a DialogFactory for IDialogFactory; it
        // is not checked at run time.
        std::static_pointer_cast<GameView::DialogFactory>(
            Container.Resolve<GameView::DialogManager::IDialogFactory>())
            ->SetResourcesPath(State, StarsDialogTemplate::Dialogs);
        Observer =
            std::dynamic_pointer_cast<StarsObserver>(Container.Resolve<MetaIntegration::IStarsObserver>());
    }

    std::string Icon() {
        engine::GameObject* icon = Find(std::string(Panel) + "/Icon");
        auto* image = icon ? icon->GetComponent<engine::widgets::Image>() : nullptr;
        return image && image->IsEnabled() ? image->GetSprite() : "<none>";
    }
    std::string Message() {
        engine::GameObject* message = Find(std::string(Panel) + "/Message");
        auto* text = message ? message->GetComponent<engine::widgets::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Counts of the stars tasks still waiting, in queue order; tasks of other kinds are skipped. A
    // task that has been started is no longer among them.
    std::vector<std::uint32_t> QueuedStars() {
        std::vector<std::uint32_t> counts;
        for (const auto& task : *Queue) {
            if (auto stars = std::dynamic_pointer_cast<StarsTask>(task)) {
                counts.push_back(stars->StarsCount());
            }
        }
        return counts;
    }

    std::shared_ptr<StarsObserver> Observer;
};

struct GrantCase {
    std::uint32_t Stars;
    const char* Sprite;
};

class StarsDialogGrantTest : public ::testing::TestWithParam<GrantCase> {};

TEST_P(StarsDialogGrantTest, AGrantShowsTheDialogWithThePictureForItsCount) {
    StarsDialogGame game;
    game.Observer->OnStars("Job1.1", GetParam().Stars);
    ASSERT_EQ(game.QueuedStars(), std::vector<std::uint32_t>{GetParam().Stars});
    EXPECT_EQ(game.Queue->Tasks().front()->Priority(), 2);

    game.Queue->StartNextTask("Main");
    EXPECT_EQ(game.Icon(), GetParam().Sprite);
    EXPECT_EQ(game.Message(),
              "You got " + std::to_string(GetParam().Stars) + (GetParam().Stars == 1 ? " star" : " stars"));
}

// Counts chosen around the table's steps: 3 and 5 sit on a step, 29 is the last count below 30 and
// still gives Stars5, and 500 shows that the top step has no upper end.
INSTANTIATE_TEST_SUITE_P(
    Counts, StarsDialogGrantTest,
    ::testing::Values(GrantCase{1, "Icons/Premium/Stars1"}, GrantCase{3, "Icons/Premium/Stars2"},
                      GrantCase{5, "Icons/Premium/Stars3"}, GrantCase{29, "Icons/Premium/Stars5"},
                      GrantCase{30, "Icons/Premium/Stars6"}, GrantCase{500, "Icons/Premium/Stars6"}));

TEST(StarsDialogTest, NoStarsQueueNothing) {
    StarsDialogGame game;
    game.Observer->OnStars("Job1.1", 0);
    EXPECT_FALSE(game.Queue->HasTasks());
}

class IgnoredActionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(IgnoredActionTest, SourcesThatShowTheirStarsOpenNoDialog) {
    StarsDialogGame game;
    // The count is 3, not zero, so the action alone has to be what keeps the queue empty.
    game.Observer->OnStars(GetParam(), 3);
    EXPECT_FALSE(game.Queue->HasTasks());
}

INSTANTIATE_TEST_SUITE_P(Actions, IgnoredActionTest,
                         ::testing::Values("GuessCard", "Support", "Slots", "PurchaseReward", "MissedStar",
                                           "SpecialBonus"));

// Neither the empty action nor "CardsGame" is on the ignored list, and the two tasks keep the
// order of their grants.
TEST(StarsDialogTest, StarsWithoutASourceAndTheTwoCardsGameOpenTheDialog) {
    StarsDialogGame game;
    game.Observer->OnStars("", 1);
    game.Observer->OnStars("CardsGame", 2);
    EXPECT_EQ(game.QueuedStars(), (std::vector<std::uint32_t>{1, 2}));
}

TEST(StarsDialogTest, TwoGrantsShowTwoDialogsInTurn) {
    StarsDialogGame game;
    game.Observer->OnStars("Job1.1", 1);
    game.Observer->OnStars("Job2.1", 3);

    game.Queue->StartNextTask("Main");
    EXPECT_EQ(game.Message(), "You got 1 star");
    // The first dialog is still open, so this call starts nothing and the second grant stays
    // queued.
    game.Queue->StartNextTask("Main");
    EXPECT_EQ(game.QueuedStars(), std::vector<std::uint32_t>{3});

    game.TickSeconds(0.5f);
    game.Tap(std::string(Panel) + "/Collect");
    game.TickSeconds(0.5f);
    EXPECT_EQ(game.Find(Panel), nullptr);
    game.Queue->StartNextTask("Main");
    EXPECT_EQ(game.Message(), "You got 3 stars");
    EXPECT_TRUE(game.QueuedStars().empty());
}

TEST(StarsDialogTest, ACustomDialogNameOpensThatDialog) {
    StarsDialogSettings settings = *StarsTaskInstaller::CreateDialogSettings();
    settings.SetCustomDialogName("CardsGame", "CardsStars");
    EXPECT_EQ(settings.GetDialogName("CardsGame"), "CardsStars");
    EXPECT_EQ(settings.GetDialogName("Job1.1"), "StarsDialog");
}

TEST(StarsDialogTest, ThePictureIsHiddenWhenTheArtHasNone) {
    auto sprites = std::make_shared<engine::Sprites>();
    // The only sprite is Stars1: count 2 falls in its range, while count 3 asks for Stars2, which
    // is absent.
    ASSERT_TRUE(sprites->LoadFromText("Name,Glyph,Shape,Colour\nIcons/Premium/Stars1,*,,\n"));
    StarsRewardIconSpriteAtlas atlas(sprites);
    EXPECT_EQ(atlas.GetIconSprite(2), "Icons/Premium/Stars1");
    EXPECT_EQ(atlas.GetIconSprite(3), std::nullopt);
}

// The dialog and the counter animation have separate ignore lists: "SpecialBonus" is on the first
// and not on the second.
TEST(StarsDialogTest, OnlyTheMissedItemStarsLeaveTheCounterFree) {
    StarsDialogGame game;
    const auto settings = game.Container.Resolve<StarsAnimationSettings>();
    EXPECT_TRUE(settings->ShouldIgnore("MissedStar"));
    EXPECT_FALSE(settings->ShouldIgnore("SpecialBonus"));
}

}  // namespace
}  // namespace RewardSystem
