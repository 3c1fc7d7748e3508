#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "util/ui/ObjectLink.h"
#include "util/ui/ObjectTemplate.h"

namespace ProjectUtils {

// Copies of one template under one parent, reused: a copy is free while its own active flag is
// off. The pool never destroys a copy; they go with the spawn parent.
template <class T>
class ObjectPool {
public:
    ObjectPool(engine::GameObject& spawnParent, ObjectTemplate prefab)
        : m_SpawnParent(&spawnParent), m_Prefab(std::move(prefab)) {}

    // The first free copy, or a new one; switched active or inactive as asked. Null only when the
    // template cannot be built.
    T* GetObject(bool activated) {
        T* object = GetInternal();
        if (!object) {
            object = Create();
        }
        if (object) {
            object->GetGameObject().SetActive(activated);
        }
        return object;
    }

    void ReleaseObject(T& objectToRelease) { objectToRelease.GetGameObject().SetActive(false); }

private:
    T* GetInternal() const {
        for (const Copy& copy : m_Objects) {
            // A copy destroyed with its parent's tree is passed over rather than touched.
            engine::GameObject* object = copy.Object.Get();
            if (object && !object->IsActiveSelf()) {
                return copy.Component;
            }
        }
        return nullptr;
    }

    T* Create() {
        T* object = m_Prefab.Instantiate<T>(m_SpawnParent);
        if (object) {
            m_Objects.push_back(Copy{object, ObjectLink(&object->GetGameObject())});
        }
        return object;
    }

    struct Copy {
        T* Component;
        ObjectLink Object;
    };

    std::vector<Copy> m_Objects;
    engine::GameObject* m_SpawnParent;
    ObjectTemplate m_Prefab;
};

}  // namespace ProjectUtils
