#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/cells/icons/HiddenIconBehaviour.h"
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "util/views/IUpdateComponent.h"

namespace ItemsCooldownView {

// On a cell: the tools work exactly while its item is in the speed-up state, the icon hidden
// meanwhile.
class CoreItemCooldownAnimationBehaviour final : public engine::Behaviour,
                                                 public ItemsView::IItemComponent,
                                                 public ProjectUtils::IUpdateComponent {
public:
    CooldownAnimationBehaviour* m_Animation = nullptr;
    ItemsView::HiddenIconBehaviour* m_Icon = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const ItemsView::InventoryItem> m_Item;
};

}  // namespace ItemsCooldownView
