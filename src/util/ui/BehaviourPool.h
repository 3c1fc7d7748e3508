#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "di/TypeId.h"
#include "engine/GameObject.h"
#include "util/ui/ObjectLink.h"
#include "util/ui/ObjectTemplate.h"

namespace ProjectUtils {

// Elements made from one template, free while not active in the scene. Elements destroyed
// elsewhere drop out before every search; the pool itself never destroys one.
template <class T>
class BehaviourPool {
public:
    BehaviourPool(ObjectTemplate prefab, std::int32_t count)
        : BehaviourPool(std::move(prefab), count, nullptr) {}

    // count inactive copies under container (the active scene's top level when null).
    BehaviourPool(ObjectTemplate prefab, std::int32_t count, engine::GameObject* container)
        : m_Prefab(std::move(prefab)), m_Container(container) {
        m_Pool.reserve(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)));
        for (std::int32_t i = 0; i < count; ++i) {
            CreateObject(false);
        }
    }

    BehaviourPool(ObjectTemplate prefab, T& element) : m_Prefab(std::move(prefab)) {
        m_Pool.push_back(Link(element));
    }

    BehaviourPool(ObjectTemplate prefab, const std::vector<T*>& pool) : m_Prefab(std::move(prefab)) {
        for (T* element : pool) {
            if (element) {
                m_Pool.push_back(Link(*element));
            }
        }
    }

    const ObjectTemplate& GetPrefab() const { return m_Prefab; }
    engine::GameObject* GetContainer() const { return m_Container; }
    bool GetAutoExpand() const { return m_AutoExpand; }
    void SetAutoExpand(bool autoExpand) { m_AutoExpand = autoExpand; }

    // The first free element, switched active; a new one when none is free and the pool may
    // grow. Throws std::logic_error when it may not.
    T& GetFreeElement() {
        std::erase_if(m_Pool, [](const Element& element) { return element.Object.Get() == nullptr; });
        for (const Element& element : m_Pool) {
            if (!element.Object.Get()->IsActiveInHierarchy()) {
                element.Object.Get()->SetActive(true);
                return *element.Component;
            }
        }
        if (m_AutoExpand) {
            if (T* created = CreateObject(true)) {
                return *created;
            }
        }
        throw std::logic_error("There is no free elements in pool of type " +
                               di::TypeName(di::TypeIdOf<T>()) +
                               ", check your code, or set AutoExpand to true!");
    }

    std::vector<T*> GetFreeElements(std::uint32_t count) {
        std::vector<T*> result;
        result.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            result.push_back(&GetFreeElement());
        }
        return result;
    }

    void AddElementToPool(T& element) {
        element.GetGameObject().SetActive(false);
        m_Pool.push_back(Link(element));
    }

private:
    struct Element {
        T* Component;
        ObjectLink Object;
    };

    static Element Link(T& element) { return Element{&element, ObjectLink(&element.GetGameObject())}; }

    T* CreateObject(bool isActivateByDefault) {
        T* element = m_Prefab.Instantiate<T>(m_Container);
        if (element) {
            element->GetGameObject().SetActive(isActivateByDefault);
            m_Pool.push_back(Link(*element));
        }
        return element;
    }

    ObjectTemplate m_Prefab;
    engine::GameObject* m_Container = nullptr;
    bool m_AutoExpand = false;
    std::vector<Element> m_Pool;
};

}  // namespace ProjectUtils
