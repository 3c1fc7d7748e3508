#include "engine/widgets/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::widgets {

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* current = &object; current != nullptr; current = current->GetParent()) {
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            if (!group->IsInteractable()) {
                return false;
            }
            if (group->GetIgnoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

Rect WorldRect(const RectTransform& transform) {
    auto corners = transform.GetWorldCorners();
    float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.X);
        maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y);
        maxY = std::max(maxY, c.Y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine::widgets
