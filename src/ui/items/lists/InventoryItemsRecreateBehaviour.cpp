/*
 * Keeps this object registered with at most one dispatcher and passes its balance notifications on
 * to the list builder. Init may run again, since it leaves the old dispatcher before joining the
 * new one.
 */
#include "ui/items/lists/InventoryItemsRecreateBehaviour.h"

#include <utility>

namespace ItemsListView {

InventoryItemsRecreateBehaviour::~InventoryItemsRecreateBehaviour() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

void InventoryItemsRecreateBehaviour::Init(di::Optional<CoreItems::JobBalanceDispatcher> dispatcher) {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
    m_Dispatcher = std::move(dispatcher);
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
}

void InventoryItemsRecreateBehaviour::OnBalanceChanged() {
    if (m_BuilderBehaviour) {
        m_BuilderBehaviour->RecreateItems();
    }
}

}  // namespace ItemsListView
