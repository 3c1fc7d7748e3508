/*
 * Limits a group's alpha and decides, walking from an object up through its parents, whether
 * groups permit interaction.
 */
#include "engine/widgets/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::widgets {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping would let NaN through, so non-finite input becomes 0, even positive infinity.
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
            // Groups not yet visited, such as a blocking parent's, no longer count.
            if (group->GetIgnoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace engine::widgets
