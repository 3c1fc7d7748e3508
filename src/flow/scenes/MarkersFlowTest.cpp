#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/UpdateDispatcher.h"
#include "shell/scene/layers/LayersManager.h"
#include "ui/items/lists/ItemsListBehaviour.h"

namespace Markers {
namespace {

class MarkersFlowTest : public ProjectUtils::Testing::NewLifeTest {
protected:
    engine::GameObject* Cell(engine::GameObject& layer, const std::string& name) {
        auto* list = layer.GetComponentInChildren<ItemsListView::ItemsLazyList>();
        for (int i = 0; i < list->GetItemsCount(); ++i) {
            if (list->GetItems()[i].Key != nullptr && list->GetItems()[i].Key->Name() == name) {
                return list->GetItem(i);
            }
        }
        return nullptr;
    }
};

// The whole game from a new life: the cell of the job that can be taken and its level's tab wear
// the badge, the others do not.
TEST_F(MarkersFlowTest, TheFirstJobsCellWearsTheBadgeInTheWholeGame) {
    ProjectUtils::Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Game->Tap("Canvas/MainView/Bottom/BottomNavigation/Job");
    Game->Tick(20);
    auto layers = Game->Game->GetContexts().Project().Resolve<GameView::LayersManager>();
    engine::RectTransform* created = layers->GetCreatedLayer(GameView::GameLayer::Job);
    ASSERT_NE(created, nullptr);
    engine::GameObject* first = Cell(created->GetGameObject(), "Job1.1");
    ASSERT_NE(first, nullptr);
    engine::GameObject* badge = first->Find("Marker/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsActiveInHierarchy());
    engine::GameObject* second = Cell(created->GetGameObject(), "Job1.2");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->Find("Marker/Badge")->IsActiveInHierarchy());

    // The level tab of that job lights too, the others do not.
    engine::GameObject& layer = created->GetGameObject();
    ASSERT_NE(layer.Find("Tabs/Section1/Marker/Badge"), nullptr);
    EXPECT_TRUE(layer.Find("Tabs/Section1/Marker/Badge")->IsActiveInHierarchy());
    EXPECT_FALSE(layer.Find("Tabs/Section2/Marker/Badge")->IsActiveInHierarchy());
}

// The bar's job button asks the job tab's guard, which the tutorial registers; open here, the
// button lights with the next post.
TEST_F(MarkersFlowTest, TheBottomBarsJobButtonLightsOnceItsGuardIsOpen) {
    constexpr const char* Badge = "Canvas/MainView/Bottom/BottomNavigation/Job/Marker/Badge";
    // Without the tutorial the job tab waits for a home: shut until the stub opens it.
    ProjectUtils::Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick();
    ASSERT_NE(Game->Find(Badge), nullptr);
    auto& project = Game->Game->GetContexts().Project();
    project.Resolve<GameCore::Guard>()->Set(std::make_shared<GameCore::GuardStub>("Job"));
    EXPECT_FALSE(Game->Find(Badge)->IsActiveInHierarchy()) << "not before the post";
    project.Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    EXPECT_TRUE(Game->Find(Badge)->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Markers
