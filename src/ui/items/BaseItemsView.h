#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "ui/items/ItemsView.h"

namespace BaseItemsView {

class IItem {
public:
    virtual ~IItem() = default;
    virtual std::string Name() const = 0;
};

// A screen component that shows a model object of type T.
template <class T>
class IItemComponent {
public:
    virtual ~IItemComponent() = default;
    virtual void SetItem(std::shared_ptr<const T> item) = 0;
};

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
