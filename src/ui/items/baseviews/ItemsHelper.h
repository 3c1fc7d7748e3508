#pragma once

#include <memory>
#include <type_traits>

#include "engine/GameObject.h"
#include "ui/items/baseviews/IItem.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace BaseItemsView {

struct ItemsHelper {
    // Every component of the object and its children that takes a T gets the item, inactive ones
    // included, in the engine's order; then, when the item also is an IItem, the IItem takers.
    template <class T>
    static void SetItem(engine::GameObject& object, const std::shared_ptr<const T>& item) {
        for (IItemComponent<T>* component : object.GetComponentsInChildren<IItemComponent<T>>(true)) {
            component->SetItem(item);
        }
        if constexpr (std::is_polymorphic_v<T> && !std::is_same_v<T, IItem>) {
            if (auto asItem = std::dynamic_pointer_cast<const IItem>(item)) {
                SetItem<IItem>(object, asItem);
            }
        }
    }

    // The item cells' form: every ItemsView::IItemComponent of the object and its children.
    static void SetItem(engine::GameObject& object, const ItemsView::ItemPtr& item) {
        for (ItemsView::IItemComponent* component :
             object.GetComponentsInChildren<ItemsView::IItemComponent>(true)) {
            component->SetItem(item);
        }
    }
};

}  // namespace BaseItemsView
