/*
 * Builds a parent with the children each case describes and compares the names in drawing order
 * with the expected list. The layers are set to three names with the default in the middle, so
 * that a layer can fall on either side of children without a group. A separate test covers the
 * layer list of a new engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayers.h"

namespace engine {
namespace {

// The order counts only when a layer is given, since otherwise no group is added.
struct Child {
    const char* Name;
    const char* Layer;  // null: no group
    int Order;
};

struct OrderCase {
    const char* Label;
    std::vector<Child> Children;
    std::vector<std::string> Drawn;
};

class SortingGroupTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortingGroupTest, ChildrenDrawByLayerThenOrderThenTree) {
    Engine engine;
    engine.GetModule<SortingLayers>().SetLayers({"Background", "Default", "Mast"});
    GameObject* parent = engine.GetScenes().GetActiveScene().CreateObject("Parent");
    for (const Child& child : GetParam().Children) {
        GameObject* object = parent->CreateChild(child.Name);
        if (child.Layer) {
            auto* group = object->AddComponent<SortingGroup>();
            group->SetSortingLayerName(child.Layer);
            group->SetSortingOrder(child.Order);
        }
    }
    std::vector<std::string> drawn;
    for (GameObject* child : SortingGroup::DrawOrder(*parent)) {
        drawn.push_back(child->GetName());
    }
    EXPECT_EQ(drawn, GetParam().Drawn);
}

// In the orders case the keys are (1, 2), (1, -1) and (1, 0), so the child without a group lands
// between the other two. Labels become test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingGroupTest,
    ::testing::Values(
        OrderCase{"NoGroups", {{"A", nullptr, 0}, {"B", nullptr, 0}, {"C", nullptr, 0}}, {"A", "B", "C"}},
        OrderCase{"ALaterLayerOverTheRest",
                  {{"Zoomed", "Mast", 0}, {"B", nullptr, 0}, {"C", nullptr, 0}},
                  {"B", "C", "Zoomed"}},
        OrderCase{"AnEarlierLayerUnderTheRest", {{"A", nullptr, 0}, {"Sky", "Background", 5}}, {"Sky", "A"}},
        OrderCase{"OrdersWithinALayer",
                  {{"High", "Default", 2}, {"Low", "Default", -1}, {"Plain", nullptr, 0}},
                  {"Low", "Plain", "High"}},
        OrderCase{"AnUnknownLayerIsTheDefault", {{"Lost", "Nowhere", 0}, {"A", nullptr, 0}}, {"Lost", "A"}},
        OrderCase{"TiesKeepTheTree", {{"A", "Mast", 1}, {"B", "Mast", 1}}, {"A", "B"}}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(SortingLayersTest, AFreshEngineHasTheDefaultLayerOnly) {
    Engine engine;
    const SortingLayers& layers = engine.GetModule<SortingLayers>();
    EXPECT_EQ(layers.GetLayers(), std::vector<std::string>{"Default"});
    // The name is not in the list, so the result is the position of the default layer, which is 0
    // here.
    EXPECT_EQ(layers.IndexOf("Mast"), 0);
}

}  // namespace
}  // namespace engine
