/*
 * Makes list objects through a game object factory from a path and a tag. The item is ignored when
 * choosing the template, so items that share a tag share a template.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/baseviews/ItemsListBehaviour.h"

namespace BaseItemsView {

// Objects from one template path, with the list's tag appended directly.
template <class T>
class ItemsListItemsFactory : public ItemsListBehaviour<T>::IItemsFactory {
public:
    ItemsListItemsFactory(std::string resourcesPath,
                          std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
        : m_ResourcesPath(std::move(resourcesPath)), m_Factory(std::move(factory)) {}

    engine::GameObject* Create(const std::shared_ptr<const T>&, std::string_view tag) override {
        if (m_Factory == nullptr) {
            return nullptr;
        }
        // No separator goes in between: "Prefabs/RequirementItem" with the tag "Small" asks for
        // "Prefabs/RequirementItemSmall".
        return m_Factory->Create(m_ResourcesPath + std::string(tag));
    }

private:
    std::string m_ResourcesPath;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace BaseItemsView
