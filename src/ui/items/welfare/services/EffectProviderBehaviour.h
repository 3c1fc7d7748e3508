/*
 * Connects a cell to the views of its effect: the item comes in through IItemComponent, and the
 * value goes out through the value provider base. Only the service is stored, never the effect, so
 * a changed effect is seen at the next GetValue.
 */
#pragma once

#include <memory>

#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "ui/items/welfare/services/WelfareItem.h"
#include "util/views/ValueProviderBehaviour.h"

namespace ItemsView {

// The effect of the cell's service, {"", 0} without one.
class EffectProviderBehaviour final
    : public DispatcherObserver<EffectProviderBehaviour, ProjectUtils::ValueProviderBehaviour<WelfareEffect>>,
      public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
    WelfareEffect GetValue() override;

private:
    // Null both for an empty cell and for an item that is not a WelfareItem.
    std::shared_ptr<const WelfareItem> m_Item;
};

}  // namespace ItemsView
