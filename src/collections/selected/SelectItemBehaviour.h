#pragma once

#include <memory>

#include "collections/selected/SelectedInventoryItems.h"
#include "core/items/IItem.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"

namespace SelectedInventoryItemsImplementation {

// An item cell's pick: its button makes the cell's item the selected one of its category. Without
// the selection (no list installs it) it picks nothing.
class SelectItemBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::Injectable<SelectItemBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<SelectedInventoryItems>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<SelectedInventoryItems> selected,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_SelectedInventoryItems = std::move(selected);
        m_Dispatcher = std::move(dispatcher);
    }

    void SetItem(GameCore::ItemPtr item) { m_Item = std::move(item); }
    void Activate() {
        if (!m_Item || !m_SelectedInventoryItems) {
            return;
        }
        m_SelectedInventoryItems->AddItem(m_Item->Category(), m_Item->Name());
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }

private:
    std::shared_ptr<SelectedInventoryItems> m_SelectedInventoryItems;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    GameCore::ItemPtr m_Item;
};

}  // namespace SelectedInventoryItemsImplementation
