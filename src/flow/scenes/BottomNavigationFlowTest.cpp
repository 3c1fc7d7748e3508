#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/UpdateDispatcher.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/IToggleGroupController.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/layers/WelfareLayerFactory.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "util/buttons/ToggleGroupBehaviour.h"

namespace GameView {
namespace {

constexpr const char* Bar = "Canvas/MainView/Bottom/BottomNavigation/";
constexpr const char* Back = "Canvas/LayersBackButton/Button";

// The whole game from a new life: the bottom bar opens each item layer on its list, and the back
// button brings the main view back.
class BottomNavigationFlowTest : public ProjectUtils::Testing::NewLifeTest {
protected:
    // The days stand still, so no warning of a month start covers the bar meanwhile.
    void OnArrival() override { Resolve<GameSpeedSwitcher>()->SetSpeed(GameSpeed::Zero); }
};

TEST_F(BottomNavigationFlowTest, EachButtonOpensItsLayerOnItsListAndBackReturns) {
    struct Case {
        const char* Button;
        GameLayer Layer;
        const char* Object;
        // The list the layer shows first.
        const char* List;
    };
    const std::vector<Case> cases{
        {"Job", GameLayer::Job, "JobLayer", "Job1"},
        {"Education", GameLayer::Inventory, "InventoryLayer", "Education"},
        {"Marital", GameLayer::Marital, "MaritalLayer", "Marital1"},
        {"Health", GameLayer::Health, "WelfareLayer", "Health"},
        {"Happiness", GameLayer::Happiness, "WelfareLayer", "Happiness"},
        {"Food", GameLayer::Inventory, "InventoryLayer", "Food"},
        {"Accommodation", GameLayer::Inventory, "InventoryLayer", "Accommodation"},
        {"Clothes", GameLayer::Inventory, "InventoryLayer", "Clothes"},
        {"Transport", GameLayer::Inventory, "InventoryLayer", "Transport"},
    };
    ProjectUtils::Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    auto layers = Game->Game->GetContexts().Project().Resolve<LayersManager>();
    const bool welfareLayers = Game->Engine().GetTemplates().Has(WelfareLayerFactory::Path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        Game->Tap(std::string(Bar) + c.Button);
        if (!welfareLayers && (c.Layer == GameLayer::Health || c.Layer == GameLayer::Happiness)) {
            // No layer to open yet: the tap leaves the main view as it was.
            EXPECT_EQ(layers->GetCurrentLayer(), std::nullopt);
            EXPECT_TRUE(Game->Find("Canvas/MainView")->IsActiveSelf());
            continue;
        }
        ASSERT_EQ(layers->GetCurrentLayer(), c.Layer);
        Game->Tick(20);
        engine::RectTransform* created = layers->GetCreatedLayer(c.Layer);
        ASSERT_NE(created, nullptr);
        engine::GameObject& layer = created->GetGameObject();
        EXPECT_EQ(layer.GetName(), c.Object);
        EXPECT_TRUE(layer.IsActiveInHierarchy());
        EXPECT_FALSE(Game->Find("Canvas/MainView")->IsActiveSelf());
        auto* list = layer.GetComponentInChildren<ItemsListView::ItemsListBehaviour>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->CurrentCategory(), c.List);
        EXPECT_FALSE(layer.GetComponentInChildren<ItemsListView::ItemsLazyList>()->GetItems().empty());

        Game->Tap(Back);
        EXPECT_EQ(layers->GetCurrentLayer(), std::nullopt);
        EXPECT_TRUE(Game->Find("Canvas/MainView")->IsActiveSelf());
        Game->Tick(20);
        EXPECT_FALSE(layer.IsActiveSelf());
        EXPECT_FALSE(Game->Find(Back)->IsActiveInHierarchy());
    }
}

TEST_F(BottomNavigationFlowTest, TheBoundTabControllerOpensANewLifeOnTheFirstJobAndKeepsThePartnerTab) {
    auto controller = Game->Game->GetContexts().Project().Resolve<IToggleGroupController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetActiveToggleIndex("Job"), 0);
    // The first job asks no partner.
    EXPECT_EQ(controller->GetActiveToggleIndex("Marital"), -1);
    EXPECT_EQ(controller->GetActiveToggleIndex("Education"), -1);
}

// The job and partner layers open on the tabs the next job asks for.
TEST_F(BottomNavigationFlowTest, TheJobAndPartnerLayersOpenOnTheTabOfTheNextJob) {
    auto& project = Game->Game->GetContexts().Project();
    ProjectUtils::Testing::PassFirstIntros(project);
    auto inventory = project.Resolve<GameCore::Inventory>();
    auto items = project.Resolve<GameCore::IItemsFactory>();
    const auto hold = [&](const char* name) {
        inventory->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(items->Create(name)));
    };
    auto layers = project.Resolve<LayersManager>();
    const auto open = [&](const char* button, GameLayer layer) -> engine::GameObject& {
        Game->Tap(std::string(Bar) + button);
        Game->Tick(20);
        return layers->GetCreatedLayer(layer)->GetGameObject();
    };
    const auto tab = [](engine::GameObject& layer) {
        return layer.GetComponentInChildren<ProjectUtils::ToggleGroupBehaviour>()->ActiveToggleIndex();
    };
    const auto list = [](engine::GameObject& layer) {
        return layer.GetComponentInChildren<ItemsListView::ItemsListBehaviour>()->CurrentCategory();
    };

    // The last job of the first level held: the next one is of level 2.
    hold("Job1.6");
    engine::GameObject& job = open("Job", GameLayer::Job);
    EXPECT_EQ(tab(job), 1);
    EXPECT_EQ(list(job), "Job2");
    Game->Tap(Back);
    Game->Tick(20);

    // Next Job4.1 asks a partner of level 2: the partner layer opens on the partners' tab, then the
    // job layer again on level 4.
    hold("Job3.5");
    engine::GameObject& marital = open("Marital", GameLayer::Marital);
    EXPECT_EQ(tab(marital), 0);
    EXPECT_EQ(list(marital), "Marital1");
    Game->Tap(Back);
    Game->Tick(20);
    EXPECT_EQ(tab(open("Job", GameLayer::Job)), 3);
    EXPECT_EQ(list(job), "Job4");
}

// In a new life food is shut until the first job: its button wears the lock and a tap explains it.
// The job button opens with a home, and its badge lights with it.
TEST_F(BottomNavigationFlowTest, FoodIsShutUntilTheFirstJobAndTheJobButtonOpensWithAHome) {
    auto& project = Game->Game->GetContexts().Project();
    // Without the tutorial the lists wait for the jobs and the home alone.
    ProjectUtils::Testing::WithoutTutorial(project);
    Game->Tick();
    auto layers = project.Resolve<LayersManager>();
    auto hints = project.Resolve<PopUpHintManager>();
    const auto hold = [&](const char* name) {
        project.Resolve<GameCore::Inventory>()->AddItem(
            std::dynamic_pointer_cast<const GameCore::IInventoryItem>(
                project.Resolve<GameCore::IItemsFactory>()->Create(name)));
        project.Resolve<ProjectUtils::UpdateDispatcher>()->Post();
        Game->Tick();
    };
    const auto shown = [&](const char* button) {
        return Game->Find(std::string(Bar) + button + "/Lock")->IsActiveSelf();
    };
    const std::string jobBadge = std::string(Bar) + "Job/Marker/Badge";
    EXPECT_TRUE(shown("Food"));
    EXPECT_TRUE(shown("Job"));
    EXPECT_FALSE(shown("Accommodation"));
    EXPECT_FALSE(Game->Find(jobBadge)->IsActiveInHierarchy()) << "no badge on a shut button";

    Game->Tap(std::string(Bar) + "Food");
    Game->Tick(10);
    EXPECT_EQ(layers->GetCurrentLayer(), std::nullopt);
    ASSERT_TRUE(hints->IsVisible());
    EXPECT_NE(Game->Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText()
                  .find("Food opens when you become"),
              std::string::npos);
    hints->Hide();

    hold("Accommodation1");
    EXPECT_FALSE(shown("Job"));
    EXPECT_TRUE(Game->Find(jobBadge)->IsActiveInHierarchy()) << "the first job is on offer";
    EXPECT_TRUE(shown("Food"));

    hold("Job1.1");
    project.Resolve<GameCore::BestJobInfo>()->ReportNewJob("Job1.1");
    project.Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    Game->Tick();
    EXPECT_FALSE(shown("Food"));
    Game->Tap(std::string(Bar) + "Food");
    Game->Tick(20);
    EXPECT_EQ(layers->GetCurrentLayer(), GameLayer::Inventory);
}

}  // namespace
}  // namespace GameView
