/*
 * Shrinks the direct children in proportion to the missing height, and rescales them only when the
 * capped whole-number height changes.
 */
#include "shell/scene/VerticalFitterComponent.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace GameView {

void VerticalFitterComponent::Fit() {
    if (m_MinHeight <= 0) {
        return;
    }
    const std::int32_t height =
        std::min(static_cast<std::int32_t>(GetRectTransform().GetRect().Height), m_MinHeight);
    // At 900 of 1200 the scale becomes 0.75; children added later at that same height keep their
    // own scale until it changes.
    if (height <= 0 || height == m_EvaluatedHeight) {
        return;
    }
    m_EvaluatedHeight = height;
    const float scale = std::min(1.0f, static_cast<float>(height) / static_cast<float>(m_MinHeight));
    engine::GameObject& object = GetGameObject();
    for (int i = 0; i < object.GetChildCount(); ++i) {
        object.GetChild(i)->GetRectTransform().SetLocalScale({scale, scale});
    }
}

}  // namespace GameView
