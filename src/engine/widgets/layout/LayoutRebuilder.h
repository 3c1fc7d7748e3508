#pragma once

#include <unordered_map>
#include <vector>

#include "engine/widgets/layout/LayoutSizes.h"
#include "engine/widgets/text/ITextMeasurer.h"

namespace engine {
class GameObject;
}

namespace engine::widgets {

// One layout pass over a tree: sizes are asked bottom-up, then fitters and groups set rectangles
// top-down, parents before children.
class LayoutRebuilder {
public:
    explicit LayoutRebuilder(ITextMeasurer& measurer) : m_Measurer(measurer) {}

    void Rebuild(GameObject& root);

    // The sizes object asks for in this pass (remembered until the next Rebuild).
    LayoutSizes GetSizes(GameObject& object);
    // The active children that take part in layout.
    std::vector<GameObject*> LayoutChildren(GameObject& object) const;
    ITextMeasurer& GetMeasurer() { return m_Measurer; }

private:
    void Apply(GameObject& object);

    ITextMeasurer& m_Measurer;
    std::unordered_map<const GameObject*, LayoutSizes> m_Sizes;
};

}  // namespace engine::widgets
