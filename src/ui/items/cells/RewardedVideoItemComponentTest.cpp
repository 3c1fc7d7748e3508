/*
 * Tests how a rewarded-video request gets its location and item name, both set directly and
 * through the cell component. The fixture puts the two components on one object, feeds items to
 * the cell and reads the request back.
 */
#include "ui/items/cells/RewardedVideoItemComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Ads {
namespace {

struct NamedItem final : BaseItemsView::IItem {
    std::string Name() const override { return "Grade3"; }
};

class RewardedVideoComponentTest : public ::testing::Test {
protected:
    // Each call adds a new object to the fixture's scene, so cases in one test share no request.
    // The preset goes into the same field the cell component reads to choose a location.
    RewardedVideoComponent& Make(RewardedVideoLocation preset) {
        engine::GameObject* button = m_Engine.GetScenes().GetActiveScene().CreateObject("Button");
        auto* component = button->AddComponent<RewardedVideoComponent>();
        button->AddComponent<RewardedVideoItemComponent>();
        component->m_Location = preset;
        return *component;
    }
    static RewardedVideoItemComponent& Cell(RewardedVideoComponent& component) {
        return *component.GetComponent<RewardedVideoItemComponent>();
    }
    static void ExpectRequest(const RewardedVideoComponent& component, RewardedVideoLocation location,
                              const std::string& item) {
        EXPECT_EQ(component.GetLocation(), location);
        EXPECT_EQ(component.GetRewardedVideoRequest().Location, location);
        EXPECT_EQ(component.GetRewardedVideoRequest().Item, item);
    }

    engine::Engine m_Engine;
};

TEST_F(RewardedVideoComponentTest, TheScreensLocationGivesWayToARequestAndSetLocationDropsTheItem) {
    RewardedVideoComponent& component = Make(RewardedVideoLocation::CoinsStore);
    // With no request made yet, the location is the preset and the item name is empty.
    ExpectRequest(component, RewardedVideoLocation::CoinsStore, "");
    component.SetItemName("Coins1");
    ExpectRequest(component, RewardedVideoLocation::CoinsStore, "Coins1");
    component.SetLocation(RewardedVideoLocation::Pet);
    ExpectRequest(component, RewardedVideoLocation::Pet, "");
    component.SetRequest({RewardedVideoLocation::MetaSpeedUp, "Engine"});
    ExpectRequest(component, RewardedVideoLocation::MetaSpeedUp, "Engine");
}

TEST_F(RewardedVideoComponentTest, AnItemCellsRequestTakesTheSetLocationOrElseTheOneOfItsCategory) {
    struct Case {
        RewardedVideoLocation Preset;
        const char* Category;
        RewardedVideoLocation Expected;
    };
    // The first two cases have no preset and take the category's location; "Job" converts to None.
    // In the last, the preset InventorySpeedUp wins over "Health".
    const Case cases[] = {
        {RewardedVideoLocation::None, "Health", RewardedVideoLocation::Health},
        {RewardedVideoLocation::None, "Happiness", RewardedVideoLocation::Happiness},
        {RewardedVideoLocation::None, "Job", RewardedVideoLocation::None},
        {RewardedVideoLocation::InventorySpeedUp, "Health", RewardedVideoLocation::InventorySpeedUp},
    };
    for (const Case& c : cases) {
        RewardedVideoComponent& component = Make(c.Preset);
        Cell(component).SetItem(std::make_shared<const ItemsView::Item>("Doctor2", c.Category));
        ExpectRequest(component, c.Expected, "Doctor2");
        // An empty item returns early, so the request for "Doctor2" must stay. The typed empty
        // pointer also picks the overload, which a bare nullptr would leave ambiguous.
        Cell(component).SetItem(ItemsView::ItemPtr());
        ExpectRequest(component, c.Expected, "Doctor2");
    }
    // A cell reused for the other category asks at that category's place.
    RewardedVideoComponent& reused = Make(RewardedVideoLocation::None);
    Cell(reused).SetItem(std::make_shared<const ItemsView::Item>("VideoHealth", "Health"));
    // The first item left Health in the request but None in the preset. The category is therefore
    // converted again and gives Happiness; choosing by the request's location would keep Health.
    Cell(reused).SetItem(std::make_shared<const ItemsView::Item>("VideoHappiness", "Happiness"));
    ExpectRequest(reused, RewardedVideoLocation::Happiness, "VideoHappiness");
}

TEST_F(RewardedVideoComponentTest, ABaseItemKeepsTheLocationAndNamesItsItem) {
    RewardedVideoComponent& component = Make(RewardedVideoLocation::SpacePortSpeedUp);
    // An empty base item makes no request, so the item name stays empty.
    Cell(component).SetItem(std::shared_ptr<const BaseItemsView::IItem>());
    ExpectRequest(component, RewardedVideoLocation::SpacePortSpeedUp, "");
    Cell(component).SetItem(std::make_shared<const NamedItem>());
    ExpectRequest(component, RewardedVideoLocation::SpacePortSpeedUp, "Grade3");
}

}  // namespace
}  // namespace Ads
