#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SortingLayers.h"

namespace engine {

class GameObject;

// Draws its object, with everything under it, in a sorting layer and at an order among its
// siblings: later layers over earlier ones, then higher orders over lower; siblings without a
// group are in the default layer at order 0, and ties keep the tree's order.
class SortingGroup final : public Component {
public:
    const std::string& GetSortingLayerName() const { return m_Layer; }
    void SetSortingLayerName(std::string layer) { m_Layer = std::move(layer); }
    int GetSortingOrder() const { return m_Order; }
    void SetSortingOrder(int order) { m_Order = order; }

    // Whether a child of the object has a group, so that its children need sorting.
    static bool HasSortedChildren(const GameObject& parent);
    // The object's children in drawing order.
    static std::vector<GameObject*> DrawOrder(const GameObject& parent);

private:
    std::string m_Layer{SortingLayers::DefaultLayer};
    int m_Order = 0;
};

}  // namespace engine
