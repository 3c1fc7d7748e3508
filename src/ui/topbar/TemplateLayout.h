#pragma once

#include "engine/GameObject.h"
#include "engine/Vector2.h"

namespace GameTopBar {

// Places an object between two anchors of its parent, with offsets from them.
inline void Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                  engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetOffsetMin(offsetMin);
    rt.SetOffsetMax(offsetMax);
}

}  // namespace GameTopBar
