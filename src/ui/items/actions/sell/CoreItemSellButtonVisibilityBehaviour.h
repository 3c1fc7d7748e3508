/*
 * Gives its observer base class the dispatcher and the redraw for one item's sell state. SetItem
 * also redraws directly, so a new item shows without waiting for an update. Init has to come
 * before SetItem, since a redraw without an inventory treats the item as not held.
 */
#pragma once

#include <memory>

#include "core/items/Inventory.h"
#include "core/quit/SellItemsStateResolver.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "util/views/ObserverBehaviour.h"

namespace ItemsView {

// The sell button of a held item that may be sold, or the check mark of a held one that may not.
class CoreItemSellButtonVisibilityBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public IItemComponent,
      public ProjectUtils::Injectable<CoreItemSellButtonVisibilityBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::IUpdateDispatcher>,
                 di::Optional<GameCore::SellItemsStateResolver>, di::Optional<GameCore::Inventory>>;
    void Init(di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher,
              di::Optional<GameCore::SellItemsStateResolver> stateResolver,
              di::Optional<GameCore::Inventory> inventory);
    // Called while this object is still whole: after this body the members are destroyed, and in
    // the base destructor Dispatcher() would no longer resolve to this class.
    ~CoreItemSellButtonVisibilityBehaviour() override { Unsubscribe(); }

    // Either object may be left null; UpdateView tests each on its own.
    engine::GameObject* m_SellButton = nullptr;
    engine::GameObject* m_CheckIcon = nullptr;

    void SetItem(ItemPtr item) override;
    // The flag has no effect here, the objects switch at once.
    void UpdateView(bool animated) override;

protected:
    // Null when the optional dispatcher is absent; ownership stays with m_Dispatcher.
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const GameCore::SellItemsStateResolver> m_StateResolver;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    ItemPtr m_Item;
};

}  // namespace ItemsView
