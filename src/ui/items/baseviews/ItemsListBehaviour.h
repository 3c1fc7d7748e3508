/*
 * Rebuilds a row of screen objects from a vector of model objects. Set destroys the former
 * objects, then has the injected factory make each new one, parents it to the container and hands
 * it its item through ItemsHelper. The factory and the container must both be in place first;
 * otherwise Set returns early and the old content stays.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/ItemsHelper.h"

namespace BaseItemsView {

// One screen object per model object under a container; the objects of the last content are
// destroyed on the next Set.
template <class T>
class ItemsListBehaviour : public engine::Behaviour, public ProjectUtils::Injectable<ItemsListBehaviour<T>> {
public:
    class IItemsFactory {
    public:
        virtual ~IItemsFactory() = default;
        // Null when no object could be made.
        virtual engine::GameObject* Create(const std::shared_ptr<const T>& item, std::string_view tag) = 0;
    };

    using Inject = di::Deps<di::Optional<IItemsFactory>>;
    void Init(di::Optional<IItemsFactory> factory) { m_ItemsFactory = std::move(factory); }

    std::string m_Tag;
    engine::GameObject* m_Container = nullptr;

    void Set(const std::vector<std::shared_ptr<const T>>& items) {
        if (m_Container == nullptr || m_ItemsFactory == nullptr) {
            return;
        }
        // These pointers are used unchecked, so an object in the list must stay alive until the
        // next Set destroys it.
        for (engine::GameObject* object : m_Items) {
            object->Destroy();
        }
        m_Items.clear();
        for (const auto& item : items) {
            engine::GameObject* object = m_ItemsFactory->Create(item, m_Tag);
            // A failed item leaves no gap: if the second of three fails, Items()[1] belongs to the
            // third.
            if (object == nullptr) {
                continue;
            }
            object->SetParent(m_Container, false);
            ItemsHelper::SetItem<T>(*object, item);
            m_Items.push_back(object);
        }
    }
    const std::vector<engine::GameObject*>& Items() const { return m_Items; }

private:
    std::shared_ptr<IItemsFactory> m_ItemsFactory;
    std::vector<engine::GameObject*> m_Items;
};

}  // namespace BaseItemsView
