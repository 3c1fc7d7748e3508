#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mesh.h"

namespace engine::render::testing {

// A graphic of its own triangles: the lower-left half of its rectangle, cut along the diagonal.
class Wedge final : public widgets::Graphic {
public:
    bool PopulateMesh(const Rect& rect, widgets::Mesh& mesh) const override {
        int a = mesh.AddVertex({{rect.X, rect.Y}, GetColour(), {}});
        int b = mesh.AddVertex({{rect.XMax(), rect.Y}, GetColour(), {}});
        int c = mesh.AddVertex({{rect.X, rect.YMax()}, GetColour(), {}});
        mesh.AddTriangle(a, b, c);
        return true;
    }
};

}  // namespace engine::render::testing
