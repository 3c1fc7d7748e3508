#pragma once

namespace engine {
class GameObject;
}

namespace engine::widgets {

class Mesh;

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
