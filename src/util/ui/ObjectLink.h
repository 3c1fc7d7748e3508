#pragma once

#include <memory>

#include "engine/GameObject.h"

namespace ProjectUtils {

// A non-owning link to an object of a tree that tells when the object has been destroyed
// elsewhere, so that a pool or a cache never hands out (or touches) a dead object.
class ObjectLink {
public:
    ObjectLink() = default;
    explicit ObjectLink(engine::GameObject* object)
        : m_Object(object), m_Lifetime(object ? object->GetLifetime() : std::weak_ptr<void>{}) {}

    // Null when empty, or once the object is destroyed.
    engine::GameObject* Get() const {
        if (!m_Object || m_Lifetime.expired() || m_Object->IsDestroyed()) {
            return nullptr;
        }
        return m_Object;
    }
    // Whether it was given an object at all, alive or not.
    bool IsSet() const { return m_Object != nullptr; }
    void Reset() { *this = ObjectLink(); }

private:
    engine::GameObject* m_Object = nullptr;
    std::weak_ptr<void> m_Lifetime;
};

}  // namespace ProjectUtils
