#pragma once

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace ProjectUtils {

// A template of the engine named by its path, as pools keep it to make copies.
class ObjectTemplate {
public:
    ObjectTemplate(engine::Templates& templates, std::string path)
        : m_Templates(&templates), m_Path(std::move(path)) {}

    const std::string& GetPath() const { return m_Path; }

    // A new copy's own T under parent (a root of the active scene when null); null, with a log
    // line, when the template is missing or its root has no T.
    template <class T>
    T* Instantiate(engine::GameObject* parent) const {
        engine::GameObject* object = m_Templates->Instantiate(m_Path, parent);
        if (!object) {
            return nullptr;
        }
        if (T* component = object->GetComponent<T>()) {
            return component;
        }
        engine::Log::Error("Template '" + m_Path + "' has no component of the pooled type");
        object->DestroyImmediate();
        return nullptr;
    }

private:
    engine::Templates* m_Templates;
    std::string m_Path;
};

}  // namespace ProjectUtils
