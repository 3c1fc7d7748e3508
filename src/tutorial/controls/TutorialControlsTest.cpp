/*
 * Checks that the tutorial controls pass calls on when their target is there and fall back quietly
 * when it isn't. The business test uses a loaded chain and then no manager at all; the menu test
 * takes a fake scene from absent to present to gone. The speed-up tests first cover the conditions
 * for launching, using real progress and game state, and then how a tap is routed, using a fake
 * lesson. Within each test the steps build on the state left by earlier ones, so their order
 * matters.
 */
#include "tutorial/controls/TutorialControls.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <memory>
#include <string>
#include <vector>

#include "economy/testing/BusinessFixtures.h"
#include "tutorial/overlay/TutorialLayer.h"

namespace Tutorial {
namespace {

// Three rows give places 0 to 2, so 2 is the last valid place and 5 lies past the end.
TEST(BusinessTutorialControllerTest, APlacePastTheCatalogueNamesNoBusiness) {
    BusinessSystem::testing::Chain chain(
        "business_1,1000,10,1500,5,3000,00:00:00,5,\n"
        "business_2,2000,20,3000,5,6000,00:10:00,5,\n"
        "business_3,4000,40,6000,5,9000,00:10:00,5,\n");
    chain.Load();
    BusinessTutorialController controller(chain.Manager);
    EXPECT_EQ(controller.GetBusiness(2), &chain.At(2));
    EXPECT_EQ(controller.GetBusiness(5), nullptr);
    EXPECT_FALSE(controller.IsBusinessBought(5));
    EXPECT_FALSE(controller.BusinessCouldBeSpeedUpOrBought(5));
    // These calls have no expectation of their own; the test passes if they return without
    // touching a business.
    controller.UnlockBusiness(5);
    controller.MakeReadyForCollect(5);

    // Place 0 does exist, so these are false because nothing has been bought yet, not because the
    // place is missing.
    EXPECT_FALSE(controller.IsBusinessBought(0));
    EXPECT_FALSE(controller.IsBusinessBoughtAndCollectable(0));
    BusinessTutorialController none(nullptr);
    EXPECT_FALSE(none.IsBusinessBought(0)) << "no businesses at all";
}

// A scene's menus that keep what the lessons asked of them.
class FakeMetaScene final : public Meta::UI::ITutorialMetaControls {
public:
    bool IsAnimationInProgress() const override { return Animating; }
    void ShowBuildMenu(const std::string& itemId, int grade) override {
        Shown.push_back(itemId + "/" + std::to_string(grade));
    }
    std::vector<engine::widgets::Button*> GetSelectBuildVariantMenu() const override { return {}; }
    // One null entry is enough to tell the scene's list, of size 1, from the empty list returned
    // without a scene. The pointer is never followed.
    std::vector<engine::widgets::Button*> GetBuildMenu() const override { return {nullptr}; }
    std::vector<engine::widgets::Button*> GetUpgradeMenu() const override { return {}; }
    void ShowSpacePortAnimation() override { ++Animations; }

    // Starts true because an absent scene answers false, so a true answer can only have come from
    // this fake.
    bool Animating = true;
    std::vector<std::string> Shown;
    int Animations = 0;
};

TEST(MetaControlsTest, TheBuildMenuOpensTheNthAvailableQuestOnceASceneIsThere) {
    std::vector<std::string> quests{"Mast"};
    // Captures the list by reference, so a quest added later is seen by the next call.
    MetaControls controls([&quests] { return quests; });
    EXPECT_TRUE(controls.GetBuildMenu().empty()) << "before the rocket scene was ever shown";
    EXPECT_FALSE(controls.IsAnimationInProgress());
    // No scene has been set yet, so this must simply return.
    controls.ShowSpacePortAnimation();

    FakeMetaScene scene;
    // Only the token's ownership counts, not the number in it. The scene itself lives to the end
    // of the test, so a call wrongly passed on after the reset would be recorded and caught below.
    auto lifetime = std::make_shared<int>(0);
    controls.SetImpl(&scene, lifetime);
    controls.ShowBuildMenu(1, 0);
    EXPECT_TRUE(scene.Shown.empty()) << "one quest: there is no second";
    quests.push_back("FuelTank");
    // The same call as before now succeeds: with two quests, index 1 is within range and names
    // FuelTank.
    controls.ShowBuildMenu(1, 0);
    EXPECT_EQ(scene.Shown, std::vector<std::string>{"FuelTank/0"});
    EXPECT_TRUE(controls.IsAnimationInProgress());
    EXPECT_EQ(controls.GetBuildMenu().size(), 1u);

    // This was the only owner, so the weak token held by the controls expires here.
    lifetime.reset();
    EXPECT_FALSE(controls.IsAnimationInProgress()) << "a destroyed scene counts as absent";
    controls.ShowBuildMenu(1, 0);
    controls.ShowSpacePortAnimation();
    // Still the single entry from the FuelTank call; the later ShowBuildMenu wasn't passed on.
    EXPECT_EQ(scene.Shown.size(), 1u);
    EXPECT_EQ(scene.Animations, 0);
}

TEST(SpeedUpTutorialTest, LaunchesOnlyForItsCategoryWithTheTutorialOnAndItsStageAhead) {
    auto game = std::make_shared<ProjectUtils::GameState>();
    game->ShowTutorial = true;
    auto progress = std::make_shared<TutorialProgress>();
    auto events = std::make_shared<TutorialEventsDispatcher>();
    // The layer is there only to construct the starter; this test never launches a stage, it only
    // asks whether one could be.
    auto layer = std::make_shared<TutorialLayer>(nullptr, nullptr, nullptr, std::make_shared<TargetsPool>(),
                                                 events, progress);
    auto starter = std::make_shared<TutorialStarter>(events, progress, game, layer);
    SpeedUpTutorial speedUp(game, progress, starter, "Education", "Education", "SpeedUp");
    EXPECT_TRUE(speedUp.CouldBeLaunched("Education"));
    EXPECT_FALSE(speedUp.CouldBeLaunched("Food"));
    // A different stage runs, so the refusal comes from the running check and not from SpeedUp
    // having been passed.
    progress->StartStage("Other");
    EXPECT_FALSE(speedUp.CouldBeLaunched("Education")) << "a stage runs";
    // Ends the run first, so that the next refusal is due to the passed stage.
    progress->FinishStage();
    progress->MarkStageAsPassed("SpeedUp");
    EXPECT_FALSE(speedUp.CouldBeLaunched("Education"));
    // The switch is the first condition tested, so this refusal holds whatever the progress
    // contains. The lesson shares this game state object and sees the change at once.
    game->ShowTutorial = false;
    progress->Reset();
    EXPECT_FALSE(speedUp.CouldBeLaunched("Education"));
}

// Decides by category alone and counts launches, so the button can be tested without a starter or
// progress.
class CategorySpeedUp final : public ISpeedUpTutorial {
public:
    bool CouldBeLaunched(std::string_view itemCategory) const override { return itemCategory == "Education"; }
    void Launch() override { ++Launches; }
    int Launches = 0;
};

TEST(TutorialSpeedUpBehaviourTest, TheLessonTakesTheTapOnlyWhenItMayStartForTheItem) {
    engine::Engine engine;
    engine::GameObject* cell = engine.GetScenes().GetActiveScene().CreateObject("Cell");
    auto lesson = std::make_shared<CategorySpeedUp>();
    auto* speedUp = cell->AddComponent<TutorialSpeedUpBehaviour>();
    // Hands the lesson over directly, with no container involved.
    speedUp->Init(std::shared_ptr<ISpeedUpTutorial>(lesson));
    int normal = 0;
    speedUp->OnActivate.AddListener([&normal] { ++normal; });

    // The lesson is present but there is no item to ask about, so the tap goes to the normal
    // action.
    speedUp->Activate();
    EXPECT_EQ(normal, 1) << "no item yet";
    // The second argument is the category. The lesson refuses Food, which brings the normal count
    // to 2.
    speedUp->SetItem(std::make_shared<ItemsView::Item>("Food2", "Food"));
    speedUp->Activate();
    EXPECT_EQ(normal, 2);
    speedUp->SetItem(std::make_shared<ItemsView::Item>("Education2", "Education"));
    speedUp->Activate();
    EXPECT_EQ(lesson->Launches, 1);
    EXPECT_EQ(normal, 2) << "the lesson took the tap";

    // Init is never called on this one, so it has no lesson, and even an Education item leaves the
    // tap to the button.
    auto* plain =
        engine.GetScenes().GetActiveScene().CreateObject("Plain")->AddComponent<TutorialSpeedUpBehaviour>();
    int plainTaps = 0;
    plain->OnActivate.AddListener([&plainTaps] { ++plainTaps; });
    plain->SetItem(std::make_shared<ItemsView::Item>("Education2", "Education"));
    plain->Activate();
    EXPECT_EQ(plainTaps, 1) << "without the lesson every tap is the button's";
}

}  // namespace
}  // namespace Tutorial
