/*
 * Finds the objects under a point by walking each root's tree depth first, parent before children
 * and siblings in order, which is also the order they are drawn in. RaycastAll reverses that list
 * so the top-most object comes first.
 */
#include "engine/widgets/Raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mask.h"

namespace engine::widgets {

namespace {

bool Contains(const RectTransform& transform, Vector2 point) {
    return transform.GetRect().Contains(transform.InverseTransformPoint(point));
}

void RaycastObject(GameObject& object, Vector2 point, std::vector<GameObject*>& hits,
                   std::unordered_set<const GameObject*>* visited) {
    // Returning before the insert keeps an inactive or destroyed object, and its whole subtree,
    // out of visited as well as out of the hits.
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    if (visited != nullptr) {
        visited->insert(&object);
    }
    // Both flags cover the object itself and everything below it; a group further down cannot lift
    // a block set above.
    bool blocked = false;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        blocked = blocked || (group->IsEnabled() && !group->GetBlocksRaycasts());
    }
    bool clipped = false;
    for (Mask* mask : object.GetComponents<Mask>()) {
        clipped = clipped || (mask->IsEnabled() && !Contains(object.GetRectTransform(), point));
    }
    if (!blocked && !clipped) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsEnabled() && graphic->IsRaycastTarget() &&
                Contains(object.GetRectTransform(), point)) {
                hits.push_back(&object);
                // One hit per object, however many of its graphics qualify.
                break;
            }
        }
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (blocked || clipped) {
            // Nothing below is hit, but it is still there.
            std::vector<GameObject*> none;
            // The walk goes on only to fill visited. Any hits would land in the throwaway list,
            // which keeps the whole subtree out of the result.
            RaycastObject(*child, {std::nanf(""), std::nanf("")}, none, visited);
        } else {
            RaycastObject(*child, point, hits, visited);
        }
    }
}

}  // namespace

std::vector<GameObject*> RaycastInDrawingOrder(SceneManager& scenes, Vector2 point,
                                               std::unordered_set<const GameObject*>* visited) {
    std::vector<GameObject*> hits;
    ForEachRoot(scenes, [&](GameObject& root) { RaycastObject(root, point, hits, visited); });
    return hits;
}

std::vector<GameObject*> RaycastAll(SceneManager& scenes, Vector2 point) {
    std::vector<GameObject*> hits = RaycastInDrawingOrder(scenes, point);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine::widgets
