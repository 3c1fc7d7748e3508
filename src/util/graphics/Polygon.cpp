#include "util/graphics/Polygon.h"

#include <algorithm>

namespace GraphicUtils {

bool Polygon::PopulateMesh(const engine::Rect& rect, engine::widgets::Mesh& mesh) const {
    mesh.Clear();
    if (m_vertices.size() < 3) {
        return true;
    }
    // A flat rectangle has no span to measure offsets against: they add nothing to the texture
    // coordinate then, instead of an infinity.
    auto share = [](float offset, float size) { return size != 0.0f ? offset / size : 0.0f; };
    for (const Vertex& vertex : m_vertices) {
        engine::Vector2 anchor{std::clamp(vertex.anchor.X, 0.0f, 1.0f),
                               std::clamp(vertex.anchor.Y, 0.0f, 1.0f)};
        engine::Vector2 position{rect.X + rect.Width * anchor.X + vertex.offset.X,
                                 rect.Y + rect.Height * anchor.Y + vertex.offset.Y};
        engine::Vector2 uv{vertex.anchor.X + share(vertex.offset.X, rect.Width),
                           vertex.anchor.Y + share(vertex.offset.Y, rect.Height)};
        mesh.AddVertex({position, GetColour(), uv});
    }
    for (int i = 1; i + 1 < static_cast<int>(m_vertices.size()); ++i) {
        mesh.AddTriangle(0, i, i + 1);
    }
    return true;
}

}  // namespace GraphicUtils
