/*
 * Checks the refund lookup with real item factories over a small catalogue. The first test builds
 * its factory with a non-zero multiplier to see actual amounts; the second uses the default
 * factory, whose items refund nothing.
 */
#include "core/quit/Refound.h"

#include <gtest/gtest.h>

#include "core/items/EducationItemsFactory.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItemsFactory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/testing/FakeCoreParts.h"

namespace GameCore {
namespace {

TEST(RefoundTest, GivesTheRefundOfTheFirstHeldItemOfTheCategory) {
    Testing::SmallCatalogue catalogue;
    ItemsFactory factory;
    factory.AddFactory(std::make_shared<InventoryItemsFactory>(catalogue.Inventory, 0.5));
    factory.AddFactory(std::make_shared<EducationItemsFactory>(catalogue.Education, "Education"));
    auto inventory = std::make_shared<Inventory>();
    const auto hold = [&](const char* name) {
        // The factory returns general items while the inventory takes inventory items, hence the
        // cast; it would give null for a name that is not one.
        inventory->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(factory.Create(name)));
    };
    const Refound refound(inventory);

    // Asked while the category is still empty, to cover the case with no item at all.
    EXPECT_EQ(refound.EvaluateRefound("Transport").ToDouble(), 0);
    hold("Transport2");
    hold("Transport1");
    // Transport2 was added first, so its refund of 150 is the answer, even with Transport1 held as
    // well.
    EXPECT_EQ(refound.EvaluateRefound("Transport").ToDouble(), 150);
    // A course has no one-time price.
    hold("Education1");
    EXPECT_EQ(refound.EvaluateRefound("Education").ToDouble(), 0);
}

TEST(RefoundTest, TheGamesItemsGiveNothingBack) {
    Testing::SmallCatalogue catalogue;
    // The default factory takes no multiplier from the caller, so zero for Transport2 comes from
    // its own set-up, in contrast to the 150 above.
    auto factory = ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education);
    auto inventory = std::make_shared<Inventory>();
    inventory->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(factory->Create("Transport2")));
    inventory->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(factory->Create("Job1.1")));
    const Refound refound(inventory);
    EXPECT_EQ(refound.EvaluateRefound("Transport").ToDouble(), 0);
    EXPECT_EQ(refound.EvaluateRefound("Job").ToDouble(), 0);
}

}  // namespace
}  // namespace GameCore
