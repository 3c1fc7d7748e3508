#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/widgets/Graphic.h"

namespace GraphicUtils {

// A filled convex polygon in its object's rectangle, in its colour; a mask clips it like any
// graphic.
class Polygon : public engine::widgets::Graphic {
public:
    struct Vertex {
        // In the rectangle's normalised space: 0..1 on each axis (clamped for the position).
        engine::Vector2 anchor;
        // A shift in canvas units.
        engine::Vector2 offset;
    };

    const std::vector<Vertex>& GetVertices() const { return m_vertices; }
    void SetVertices(std::vector<Vertex> vertices) { m_vertices = std::move(vertices); }

    // A fan of triangles from the first corner; fewer than three corners draw nothing.
    bool PopulateMesh(const engine::Rect& rect, engine::widgets::Mesh& mesh) const override;

private:
    std::vector<Vertex> m_vertices;
};

}  // namespace GraphicUtils
