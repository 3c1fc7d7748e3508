#pragma once

#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"

namespace engine {
class GameObject;
}

namespace engine::widgets {

// One corner of a graphic's triangles: canvas position, colour and texture coordinate.
struct UIVertex {
    Vector2 Position;
    Rgba Colour;
    Vector2 Uv;

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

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

// A component that changes the triangles of the graphics on its object before they are drawn.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

bool HasMeshModifiers(const GameObject& object);
// Runs the object's mesh modifiers over mesh in component order.
void ApplyMeshModifiers(const GameObject& object, Mesh& mesh);

}  // namespace engine::widgets
