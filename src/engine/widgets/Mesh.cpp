/*
 * Stores a graphic's triangles as shared vertices plus an index list, and converts both ways
 * between that form and a flat stream of three vertices per triangle. A modifier can edit the
 * stream freely, as no vertex in it is shared, and then hand it back.
 */
#include "engine/widgets/Mesh.h"

#include "engine/GameObject.h"
#include "engine/widgets/UIVertex.h"

namespace engine::widgets {

void Mesh::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

int Mesh::AddVertex(const UIVertex& vertex) {
    m_Vertices.push_back(vertex);
    return static_cast<int>(m_Vertices.size()) - 1;
}

// The indices are not checked here; each must name a vertex already added by the time
// GetTriangleStream looks it up.
void Mesh::AddTriangle(int a, int b, int c) {
    m_Indices.insert(m_Indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Rect& rect, Rgba colour) {
    int first = static_cast<int>(m_Vertices.size());
    AddVertex({{rect.X, rect.Y}, colour, {0.0f, 0.0f}});
    AddVertex({{rect.XMax(), rect.Y}, colour, {1.0f, 0.0f}});
    AddVertex({{rect.XMax(), rect.YMax()}, colour, {1.0f, 1.0f}});
    AddVertex({{rect.X, rect.YMax()}, colour, {0.0f, 1.0f}});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

std::vector<UIVertex> Mesh::GetTriangleStream() const {
    std::vector<UIVertex> stream;
    stream.reserve(m_Indices.size());
    for (int index : m_Indices) {
        stream.push_back(m_Vertices[static_cast<std::size_t>(index)]);
    }
    return stream;
}

void Mesh::SetTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    // Seven vertices give 7 - 1 = 6, two whole triangles.
    std::size_t whole = stream.size() - stream.size() % 3;
    m_Vertices.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    m_Indices.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        m_Indices.push_back(static_cast<int>(i));
    }
}

}  // namespace engine::widgets
