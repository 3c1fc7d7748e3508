#pragma once

#include <memory>

#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "ui/items/welfare/services/WelfareEffect.h"

namespace WelfareView {

// The icon of what the service raises; without a service it keeps the icon it had.
class WelfareItemEffectIconBehaviour final
    : public BaseItemsView::ItemIconBehaviour<ItemsView::WelfareEffect>,
      public BaseItemsView::IItemComponent<IWelfareItem> {
public:
    using ItemIconBehaviour::SetItem;
    void SetItem(std::shared_ptr<const IWelfareItem> item) override {
        if (item != nullptr) {
            SetItem(std::make_shared<const ItemsView::WelfareEffect>(item->GetEffect()));
        }
    }
};

}  // namespace WelfareView
