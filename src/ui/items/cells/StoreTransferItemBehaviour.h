/*
 * Declares the cell part that shows a link to a store and opens it through the item.
 */
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/StoreTransferItem.h"

namespace ItemsView {

class StoreTransferItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(ItemPtr item) override;
    void OpenStore();

private:
    // Null until a store transfer item is set, and again after any other item; OpenStore then does
    // nothing.
    std::shared_ptr<const StoreTransferItem> m_Item;
};

}  // namespace ItemsView
