#pragma once

#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Vector2.h"

namespace engine::widgets {

// Every active raycast target containing the point, within every mask above it and under no
// canvas group that stops raycasts, in drawing order (the top-most last). visited, when given,
// collects every active object the walk went through.
std::vector<GameObject*> RaycastInDrawingOrder(SceneManager& scenes, Vector2 point,
                                               std::unordered_set<const GameObject*>* visited = nullptr);

// The same hits, the top-most first: what a press at the point lands on, and what lies beneath.
std::vector<GameObject*> RaycastAll(SceneManager& scenes, Vector2 point);

}  // namespace engine::widgets
