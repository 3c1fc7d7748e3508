#include "engine/widgets/IMeshModifier.h"

#include "engine/GameObject.h"

namespace engine::widgets {

bool HasMeshModifiers(const GameObject& object) {
    return object.GetComponent<IMeshModifier>() != nullptr;
}

void ApplyMeshModifiers(const GameObject& object, Mesh& mesh) {
    for (IMeshModifier* modifier : object.GetComponents<IMeshModifier>()) {
        modifier->ModifyMesh(mesh);
    }
}

}  // namespace engine::widgets
