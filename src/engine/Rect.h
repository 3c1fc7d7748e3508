/*
 * Stores a rectangle as a corner and a size, and derives its edges, corners and centre from them
 * on each call.
 */
#pragma once

#include "engine/Vector2.h"

namespace engine {

// An axis-aligned rectangle: X, Y is its lower-left corner.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    float XMin() const { return X; }
    float YMin() const { return Y; }
    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    // All four edges count as inside, so neighbours sharing an edge both contain its points. A
    // negative width or height contains nothing.
    bool Contains(Vector2 p) const { return p.X >= X && p.X <= XMax() && p.Y >= Y && p.Y <= YMax(); }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine
