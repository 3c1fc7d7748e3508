#pragma once

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

// Where a screen part sits in its parent.
namespace ScreenKit {

// A rectangle by its top-left corner, measured from the parent's top-left corner (y down).
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

// Over the whole parent.
inline void Stretch(engine::GameObject& object) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

// Between two anchors of the parent, with offsets from them.
inline void Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                  engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetOffsetMin(offsetMin);
    rt.SetOffsetMax(offsetMax);
}

// By the top-left corner, measured from the parent's top-left corner.
inline void PlaceTopLeft(engine::GameObject& object, float x, float y, float width, float height) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 1.0f});
    rt.SetAnchoredPosition({x, -y});
    rt.SetSizeDelta({width, height});
}

inline void PlaceTopLeft(engine::GameObject& object, Rect at) {
    PlaceTopLeft(object, at.X, at.Y, at.Width, at.Height);
}

// Held at one point of the parent (0..1 on each axis) by the same point of its own, which is also
// what it scales and turns about; offset from that point (y up).
inline void PlaceAt(engine::GameObject& object, engine::Vector2 point, engine::Vector2 offset,
                    engine::Vector2 size) {
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin(point);
    rt.SetAnchorMax(point);
    rt.SetPivot(point);
    rt.SetAnchoredPosition(offset);
    rt.SetSizeDelta(size);
}

// By the centre, offset from the parent's centre (y up).
inline void PlaceCentred(engine::GameObject& object, float x, float y, float width, float height) {
    PlaceAt(object, {0.5f, 0.5f}, {x, y}, {width, height});
}

}  // namespace ScreenKit
