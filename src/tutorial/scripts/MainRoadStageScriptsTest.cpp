#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/testing/BusinessFixtures.h"
#include "engine/widgets/Text.h"
#include "tutorial/catalogue/MainRoadScripts.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/scripts/BusinessStageScripts.h"
#include "tutorial/scripts/InfoStageScript.h"
#include "tutorial/scripts/NewItemStageScripts.h"
#include "tutorial/scripts/VizoradoStageScripts.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Events = std::vector<std::string>;

// The tutorial over the game scene, with marked buttons that count their clicks and the texts of
// the stages' messages (each its own key).
class RoadWorld : public Testing::TutorialWorld {
public:
    RoadWorld() {
        Table->Add("Tutorial", "Continue", "Continue");
        for (const char* key :
             {"Vizorado1", "Vizorado2", "Vizorado3", "BusinessCollect1", "BusinessCollect2",
              "BusinessCollect3", "BusinessCollect4", "BusinessCollect5", "BusinessUpgrade1",
              "BusinessUpgrade2", "MainPartEnd1", "MainPartEnd2", "MainPartEnd3"}) {
            Table->Add("Tutorial", key, key);
        }
    }

    engine::widgets::Button* Button(const std::string& marker) {
        const float y = 40.0f + 60.0f * static_cast<float>(Clicks.size());
        engine::widgets::Button* button = AddMarkedButton(marker, {20, y, 80, 40});
        Clicks[marker] = 0;
        button->OnClick.AddListener([this, marker] { ++Clicks[marker]; });
        return button;
    }
    void TapMarked(const std::string& marker) {
        Tap(*Find("Canvas/MainView/" + marker));
        Tick();
    }
    engine::GameObject* Dialog() { return Container.Resolve<DialogPerformer>()->GetDialog(); }
    // The text of the message shown now; empty without one.
    std::string Message() {
        engine::GameObject* dialog = Dialog();
        if (!dialog || !dialog->IsActiveInHierarchy()) {
            return "";
        }
        return dialog->Find("Bubble/Message")->GetComponent<engine::widgets::Text>()->GetText();
    }
    // The panel's Continue, or the Close of a speaker's panel that has one instead.
    void Continue() {
        engine::GameObject* control = Dialog()->Find("Bubble/Continue");
        Tap(control ? *control : *Dialog()->Find("Bubble/Close"));
        Tick();
    }
    void Seconds(float seconds) { TickSeconds(seconds); }
    // Lists the catalogue's stages of those names, in catalogue order, with their scripts.
    void List(const std::vector<std::string>& names) {
        for (const StageDefinition& definition : StagesCatalogue::Stages()) {
            if (std::find(names.begin(), names.end(), definition.Name) != names.end()) {
                Starter()->AddStage(MakeStage(
                    definition, MainRoadScripts::Factories().at(definition.Name)(Container), Progress()));
            }
        }
    }

    std::map<std::string, int> Clicks;
};

// Five taps on the machine, its upgrade, then three: not one tap more or fewer is asked.
TEST(VizoradoStageScriptTest, CountsExactlyFiveTapsThenTheUpgradeThenThree) {
    RoadWorld world;
    world.Start();
    world.List({"Vizorado"});
    world.Button("Tap");
    world.Button("Upgrade");
    world.Progress()->MarkStageAsPassed("VizoradoIntro");
    world.Report("Vizorado");
    world.Tick();
    ASSERT_EQ(world.Message(), "Vizorado1");
    EXPECT_EQ(world.Dialog()->GetName(), "TutorialDialogPanel2") << "the speaker's own panel";
    world.Continue();
    for (int i = 0; i < 4; ++i) {
        world.TapMarked("Tap");
    }
    world.TapMarked("Upgrade");
    EXPECT_EQ(world.Clicks["Upgrade"], 0) << "four taps: the machine still waits for its fifth";
    EXPECT_EQ(world.Message(), "");
    world.TapMarked("Tap");
    EXPECT_EQ(world.Clicks["Tap"], 5);
    EXPECT_EQ(world.Message(), "Vizorado2");
    world.Continue();
    world.TapMarked("Tap");
    EXPECT_EQ(world.Clicks["Tap"], 5) << "the upgrade comes first";
    world.TapMarked("Upgrade");
    EXPECT_EQ(world.Clicks["Upgrade"], 1);
    world.TapMarked("Tap");
    world.TapMarked("Tap");
    EXPECT_EQ(world.Message(), "");
    EXPECT_FALSE(world.Progress()->IsPassed("Vizorado"));
    world.TapMarked("Tap");
    EXPECT_EQ(world.Clicks["Tap"], 8);
    EXPECT_EQ(world.Message(), "Vizorado3");
    world.Continue();
    EXPECT_TRUE(world.Progress()->IsPassed("Vizorado"));
    EXPECT_FALSE(world.Queue->IsRunning());
}

// The first business bought, in a chain of one.
struct FirstBusiness {
    FirstBusiness() {
        chain.Currency->Coins = 1'000'000;
        chain.Load();
        chain.At(0).TryToBuyBusiness();
    }
    BusinessSystem::testing::Chain chain{"business_1,1000,10,1500,5,3000,00:00:00,5,\n"};
};

// The tutorial over the first business bought, with the business stages listed and only the one
// under test still ahead (the main part's end would follow in the same run).
struct BusinessRoad {
    explicit BusinessRoad(const std::string& stage) {
        world.Container.Bind<BusinessSystem::BusinessManager>().FromInstance(business.chain.Manager);
        world.Start();
        world.List({"BusinessCollect", "BusinessUpgrade", "MainPartEnd"});
        for (const char* other : {"BusinessCollect", "BusinessUpgrade", "MainPartEnd"}) {
            if (stage != other) {
                world.Progress()->MarkStageAsPassed(other);
            }
        }
    }
    FirstBusiness business;
    RoadWorld world;
};

// The business stages open the business layer with the "Businesses" button only when its first
// cell is not on screen yet.
TEST(BusinessStageScriptsTest, TheBusinessesTapIsAskedOnlyWithoutTheFirstCellOnScreen) {
    struct Case {
        const char* Stage;
        bool LayerOpen;
        const char* FirstMessage;
    };
    const std::vector<Case> cases{
        {"BusinessCollect", false, "BusinessCollect1"},
        {"BusinessCollect", true, "BusinessCollect1"},
        {"BusinessUpgrade", false, "BusinessUpgrade1"},
        {"BusinessUpgrade", true, "BusinessUpgrade1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Stage) + (c.LayerOpen ? " over the open layer" : " from the main view"));
        BusinessRoad road(c.Stage);
        RoadWorld& world = road.world;
        world.Button("Businesses");
        if (c.LayerOpen) {
            world.Button("business_1");
        } else {
            // The cell comes with the layer the button opens.
            world.Find("Canvas/MainView/Businesses")
                ->GetComponent<engine::widgets::Button>()
                ->OnClick.AddListener([&world] { world.Button("business_1"); });
        }
        // Only the stage of the case is ready.
        world.Progress()->MarkStageAsPassed(std::string(c.Stage) == "BusinessCollect" ? "BusinessUpgrade"
                                                                                      : "BusinessCollect");
        world.Report("Main");
        world.Tick();
        EXPECT_TRUE(world.Progress()->IsRunning(c.Stage));
        if (!c.LayerOpen) {
            EXPECT_EQ(world.Message(), "") << "the hand is on the button first";
            world.TapMarked("Businesses");
            world.Tick();
        }
        EXPECT_EQ(world.Clicks["Businesses"], c.LayerOpen ? 0 : 1);
        EXPECT_EQ(world.Message(), c.FirstMessage);
    }
}

// The collect lesson is passed at the collect tap; with no manager button it goes straight on.
TEST(BusinessStageScriptsTest, CollectIsPassedAtTheCollectTapBeforeTheManagerPart) {
    BusinessRoad road("BusinessCollect");
    RoadWorld& world = road.world;
    world.Button("business_1");
    world.Button("business_1.Collect");
    world.Button("Close");
    world.Report("Main");
    world.Tick();
    ASSERT_EQ(world.Message(), "BusinessCollect1");
    world.Continue();
    EXPECT_EQ(world.Message(), "BusinessCollect2") << "in the same panel";
    world.Continue();
    EXPECT_FALSE(world.Progress()->IsPassed("BusinessCollect"));
    world.TapMarked("business_1.Collect");
    world.Seconds(0.3f);
    EXPECT_EQ(world.Clicks["business_1.Collect"], 1);
    EXPECT_TRUE(world.Progress()->IsPassed("BusinessCollect"));
    EXPECT_EQ(world.Message(), "BusinessCollect3");
    world.Continue();
    world.Continue();
    world.Seconds(1.1f);
    EXPECT_EQ(world.Message(), "BusinessCollect5") << "no manager button: no wait for it";
    EXPECT_TRUE(std::find(world.Recorder->Events.begin(), world.Recorder->Events.end(),
                          "step BusinessCollect/manager_1") != world.Recorder->Events.end());
    world.Continue();
    world.TapMarked("Close");
    EXPECT_EQ(world.Clicks["Close"], 1);
    EXPECT_FALSE(world.Queue->IsRunning());
}

// Left before the upgrade tap, the upgrade lesson starts over from its first message; the
// upgrade is the panel button's own doing.
TEST(BusinessStageScriptsTest, UpgradeLeftBeforeTheUpgradeTapRunsAgainInFull) {
    BusinessRoad road("BusinessUpgrade");
    RoadWorld& world = road.world;
    world.Button("business_1");
    world.Button("business_1.Upgrade");
    world.Button("business_1.Income");
    world.Button("Close");
    auto controller = world.Container.Resolve<BusinessTutorialController>();
    world.Button("BusinessUpgrade")->OnClick.AddListener([controller] { controller->UpgradeBusiness(0); });
    world.Report("Main");
    world.Tick();
    ASSERT_EQ(world.Message(), "BusinessUpgrade1");
    world.Continue();
    world.TapMarked("business_1.Upgrade");
    world.Seconds(1.1f);
    EXPECT_EQ(world.Message(), "BusinessUpgrade2");
    // The player leaves the game here.
    world.Layer()->Finish();
    world.Tick(2);
    EXPECT_FALSE(world.Queue->IsRunning());
    EXPECT_FALSE(world.Progress()->IsPassed("BusinessUpgrade"));
    EXPECT_FALSE(controller->IsBusinessUpgraded(0));

    world.Report("Main");
    world.Tick();
    EXPECT_EQ(world.Message(), "BusinessUpgrade1") << "from the start";
    world.Continue();
    world.TapMarked("business_1.Upgrade");
    world.Seconds(1.1f);
    world.Continue();
    world.TapMarked("BusinessUpgrade");
    EXPECT_TRUE(controller->IsBusinessUpgraded(0));
    EXPECT_FALSE(world.Progress()->IsPassed("BusinessUpgrade")) << "passed only at the walk-through's end";
    world.TapMarked("Close");
    world.Seconds(1.5f);
    EXPECT_TRUE(world.Progress()->IsPassed("BusinessUpgrade"));
    world.TapMarked("Close");
    EXPECT_EQ(world.Clicks["business_1.Upgrade"], 2);
    EXPECT_EQ(world.Clicks["BusinessUpgrade"], 1);
    EXPECT_EQ(world.Clicks["Close"], 2);
    EXPECT_FALSE(world.Queue->IsRunning());
    const auto started =
        std::count(world.Recorder->Events.begin(), world.Recorder->Events.end(), "started BusinessUpgrade");
    EXPECT_EQ(started, 2);
}

// A milestone shows its messages one after another and is passed after the last; none at all
// passes it at once.
TEST(InfoStageScriptTest, ShowsItsMessagesInTurnThenPasses) {
    for (std::uint32_t count : {0u, 3u}) {
        SCOPED_TRACE(count);
        RoadWorld world;
        world.Start();
        bool trigger = false;
        auto stage = std::make_shared<Stage>(
            "MainPartEnd", std::make_shared<InfoStageScript>([&trigger] { return trigger; }, count),
            world.Progress());
        stage->AddLocation("Main");
        world.Starter()->AddStage(stage);
        world.Report("Main");
        EXPECT_FALSE(world.Progress()->IsRunning()) << "the trigger does not hold";
        trigger = true;
        world.Report("Main");
        world.Tick();
        for (std::uint32_t i = 1; i <= count; ++i) {
            EXPECT_EQ(world.Message(), "MainPartEnd" + std::to_string(i));
            EXPECT_FALSE(world.Progress()->IsPassed("MainPartEnd"));
            world.Continue();
        }
        world.Tick();
        EXPECT_TRUE(world.Progress()->IsMainTutorCompleted());
        EXPECT_FALSE(world.Queue->IsRunning());
    }
}

// Every stage of the main road, from the first home to the main part's end, has its script, made
// with what the catalogue gives it.
TEST(MainRoadScriptsTest, EveryStageOfTheMainRoadHasItsScript) {
    RoadWorld world;
    world.Start();
    const std::vector<StageDefinition> stages = StagesCatalogue::Stages();
    ASSERT_GE(stages.size(), 25u);
    std::vector<std::string> road;
    for (std::size_t i = 0; i < 25; ++i) {
        road.push_back(stages[i].Name);
        EXPECT_TRUE(MainRoadScripts::Factories().contains(stages[i].Name)) << stages[i].Name;
    }
    EXPECT_EQ(road.back(), "MainPartEnd");
    EXPECT_EQ(MainRoadScripts::Factories().size(), road.size()) << "nothing past the main road";
    const std::size_t before = world.Starter()->GetStages().size();
    world.List(road);
    EXPECT_EQ(world.Starter()->GetStages().size(), before + road.size());
    world.Report("MainOnEnter");
    world.Report("Main");
    EXPECT_FALSE(world.Progress()->IsRunning()) << "over empty catalogues none is ready";
}

// One item the lessons can teach, taken in no layer of its own.
class TeachableItem final : public IItemsTutorialInfo {
public:
    bool AcceptItem(std::string_view itemName) const override { return itemName == "Food1"; }
    std::string GetCategory(std::string_view) const override { return "Food"; }
    bool CouldBeActivated(std::string_view) const override { return true; }
    std::shared_ptr<const GameView::GameLocation> GetLocation(std::string_view) const override {
        return nullptr;
    }
};

// The activate lesson asks the category's tap, which it keeps from the button, only while the
// item's cell is not on screen; the item's own tap reaches its cell.
TEST(NewItemStageScriptsTest, TheActivateLessonSkipsTheCategoryTapWithTheCellOnScreen) {
    for (bool cellShown : {false, true}) {
        SCOPED_TRACE(cellShown ? "the cell on screen" : "from the main view");
        RoadWorld world;
        world.Table->Add("Tutorial", "HardTutorial", "HardTutorial");
        world.Start();
        auto controller = std::make_shared<ItemsTutorialController>(
            std::vector<std::shared_ptr<const IItemsTutorialInfo>>{std::make_shared<TeachableItem>()},
            world.Core.BestJob, world.Core.Ticker);
        auto stage =
            std::make_shared<Stage>("FoodActivate",
                                    std::make_shared<NewItemOpenSectionAndActivateStageScript>(
                                        controller, world.Container.Resolve<TutorialTimer>(), "Food1"),
                                    world.Progress());
        stage->AddLocation("Main");
        world.Starter()->AddStage(stage);
        world.Button("Food");
        if (cellShown) {
            world.Button("Food1");
        } else {
            world.Find("Canvas/MainView/Food")
                ->GetComponent<engine::widgets::Button>()
                ->OnClick.AddListener([&world] { world.Button("Food1"); });
        }
        world.Report("Main");
        world.Tick();
        EXPECT_TRUE(world.Core.Ticker->IsPaused()) << "the days stand still while the item is taught";
        ASSERT_EQ(world.Message(), "HardTutorial");
        world.Continue();
        if (!cellShown) {
            world.TapMarked("Food");
            EXPECT_EQ(world.Clicks["Food"], 0) << "the lesson takes the category's tap";
            // The list the tap stands for.
            world.Button("Food1");
        }
        world.Seconds(0.3f);
        world.TapMarked("Food1");
        EXPECT_EQ(world.Clicks["Food1"], 1);
        EXPECT_TRUE(world.Progress()->IsPassed("FoodActivate"));
        EXPECT_EQ(world.Clicks["Food"], 0);
    }
}

}  // namespace
}  // namespace Tutorial
