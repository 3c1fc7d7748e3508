#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace ProjectUtils {

// The one way screens create objects from templates: every component of the new tree gets its
// collaborators from the container before the tree wakes up.
class IGameObjectFactory {
public:
    virtual ~IGameObjectFactory() = default;

    // The new object, under parent (a root of the active scene when null); null, with a log line,
    // when there is no template at the path.
    virtual engine::GameObject* Create(std::string_view resourcesPath, engine::GameObject* parent) = 0;
    engine::GameObject* Create(std::string_view resourcesPath) { return Create(resourcesPath, nullptr); }

    // The new object's own T; an object without one is destroyed at once and the result is null.
    template <class T>
    T* Create(std::string_view resourcesPath, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = Create(resourcesPath, parent);
        if (!object) {
            return nullptr;
        }
        if (T* component = object->GetComponent<T>()) {
            return component;
        }
        object->DestroyImmediate();
        return nullptr;
    }
};

}  // namespace ProjectUtils
