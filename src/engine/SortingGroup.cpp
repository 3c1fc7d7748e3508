/*
 * Works out the order in which an object's direct children are drawn, from their sorting groups
 * and the engine's list of layers. The tree itself is not reordered.
 */
#include "engine/SortingGroup.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

bool SortingGroup::HasSortedChildren(const GameObject& parent) {
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        if (parent.GetChild(i)->GetComponent<SortingGroup>() != nullptr) {
            return true;
        }
    }
    return false;
}

std::vector<GameObject*> SortingGroup::DrawOrder(const GameObject& parent) {
    std::vector<GameObject*> children;
    children.reserve(static_cast<std::size_t>(parent.GetChildCount()));
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        children.push_back(parent.GetChild(i));
    }
    // Without groups every key would be equal and the sort would change nothing, so it is skipped.
    if (!HasSortedChildren(parent)) {
        return children;
    }
    const SortingLayers& layers = parent.GetEngine().GetModule<SortingLayers>();
    const int defaultLayer = layers.IndexOf(SortingLayers::DefaultLayer);
    // Pairs compare by layer first. With layers Background, Default, Mast, a child in Background
    // at order 5 has key (0, 5) and goes before a plain one at (1, 0).
    auto key = [&](const GameObject* child) {
        const SortingGroup* group = child->GetComponent<SortingGroup>();
        return group ? std::pair{layers.IndexOf(group->GetSortingLayerName()), group->GetSortingOrder()}
                     : std::pair{defaultLayer, 0};
    };
    // A stable sort is needed to keep tree order between equal keys.
    std::stable_sort(children.begin(), children.end(),
                     [&](const GameObject* a, const GameObject* b) { return key(a) < key(b); });
    return children;
}

}  // namespace engine
