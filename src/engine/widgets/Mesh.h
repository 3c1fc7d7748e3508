#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/UIVertex.h"

namespace engine::widgets {

// The triangles a graphic is drawn with: vertices and three indices per triangle.
class Mesh {
public:
    void Clear();
    bool IsEmpty() const { return m_Indices.empty(); }
    // The index of the new vertex.
    int AddVertex(const UIVertex& vertex);
    void AddTriangle(int a, int b, int c);
    // Two triangles over rect, lower-left first, counter-clockwise; texture coordinates 0..1.
    void AddQuad(const Rect& rect, Rgba colour);

    const std::vector<UIVertex>& GetVertices() const { return m_Vertices; }
    const std::vector<int>& GetIndices() const { return m_Indices; }

    // Every triangle's three vertices in turn, shared vertices repeated.
    std::vector<UIVertex> GetTriangleStream() const;
    // Replaces the mesh with these triangles, three vertices each; a trailing partial triangle is
    // dropped.
    void SetTriangleStream(const std::vector<UIVertex>& stream);

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace engine::widgets
