/*
 * Checks when the provider reports and when it stays silent, using a real inventory and the test
 * world's dispatcher. Listeners append "category=name" to a list that is not cleared, so each
 * expectation repeats the earlier reports and a surplus one would show.
 */
#include "ui/character/portrait/CharacterInventoryProviderBehaviour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/Inventory.h"
#include "ui/dates/testing/FormattedWorld.h"

namespace GameView {
namespace {

using GameView::Testing::FormattedWorld;

class CharacterInventoryProviderBehaviourTest : public testing::Test {
protected:
    FormattedWorld world;
};

// A bare item with a fixed name, category and level, enough for the inventory to rank it within
// its category.
class HeldItem final : public GameCore::IInventoryItem {
public:
    HeldItem(std::string name, std::string category, std::uint32_t level)
        : m_Name(std::move(name)), m_Category(std::move(category)), m_Level(level) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Level; }

private:
    std::string m_Name;
    std::string m_Category;
    std::uint32_t m_Level;
};

TEST_F(CharacterInventoryProviderBehaviourTest, BestHeldItemsAreReportedOnceAndThenOnlyWhenTheyChange) {
    auto inventory = std::make_shared<GameCore::Inventory>();
    // Bound before the provider is created, since the inventory is an optional dependency and the
    // provider also works without one.
    world.Container.Bind<GameCore::Inventory>().FromInstance(inventory);
    std::vector<std::string> reports;
    auto* provider = world.CreateProvider<CharacterInventoryProviderBehaviour>();
    for (const char* category : {"Clothes", "Transport"}) {
        provider->AddNode(category).OnItemChanged.AddListener(
            [&](const std::string& c, const std::string& name) { reports.push_back(c + "=" + name); });
    }
    world.TickSeconds(FormattedWorld::Frame);
    // Nothing is held, yet both nodes report once with an empty name, in the order they were
    // added.
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport="}));
    // Neither the revision nor the node count has moved, so this post adds no report.
    world.Dispatcher->Post();
    EXPECT_EQ(reports.size(), 2u);

    inventory->AddItem(std::make_shared<HeldItem>("Bike", "Transport", 1));
    world.Dispatcher->Post();
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport=", "Transport=Bike"}));
    // Two changes before one post make one report: Transport goes from Bike straight to Car, with
    // no empty name between them.
    inventory->AddItem(std::make_shared<HeldItem>("Car", "Transport", 2));
    inventory->RemoveItem("Bike");
    world.Dispatcher->Post();
    // Losing the last transport item is a change too, reported as an empty name. Clothes stays
    // silent, as its name was empty all along.
    inventory->RemoveItem("Car");
    world.Dispatcher->Post();
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport=", "Transport=Bike", "Transport=Car",
                                                 "Transport="}));
}

// A pass over an unchanged inventory is skipped, but not for a node added since the last one.
TEST_F(CharacterInventoryProviderBehaviourTest, ANodeAddedLaterIsReportedWithNoInventoryChange) {
    auto inventory = std::make_shared<GameCore::Inventory>();
    // Held from the start, but not reported while only the Clothes node exists.
    inventory->AddItem(std::make_shared<HeldItem>("Bike", "Transport", 1));
    world.Container.Bind<GameCore::Inventory>().FromInstance(inventory);
    std::vector<std::string> reports;
    auto* provider = world.CreateProvider<CharacterInventoryProviderBehaviour>();
    auto report = [&](const std::string& c, const std::string& name) { reports.push_back(c + "=" + name); };
    provider->AddNode("Clothes").OnItemChanged.AddListener(report);
    world.TickSeconds(FormattedWorld::Frame);
    // Leaves the provider with the current revision and a count of one node, so only the new node
    // can cause the next pass.
    world.Dispatcher->Post();
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes="}));

    provider->AddNode("Transport").OnItemChanged.AddListener(report);
    // The node count goes from 1 to 2 and the pass runs. Clothes keeps its empty name and is not
    // reported again.
    world.Dispatcher->Post();
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport=Bike"}));
}

}  // namespace
}  // namespace GameView
