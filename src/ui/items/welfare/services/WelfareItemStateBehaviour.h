/*
 * Switches two objects by whether a service can be taken. SetItem stores the service and runs
 * UpdateView, which sets both objects from the current answer. Nothing is polled here, so a change
 * in availability shows only at the next UpdateView.
 */
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "util/views/IUpdateComponent.h"

namespace WelfareView {

// One look while the service can be taken, another while it cannot (or there is none).
class WelfareItemStateBehaviour final : public engine::Behaviour,
                                        public BaseItemsView::IItemComponent<IWelfareItem>,
                                        public ProjectUtils::IUpdateComponent {
public:
    // Either state may be left null and is then skipped, so a cell can have just one of the two
    // looks.
    engine::GameObject* m_AvailableState = nullptr;
    engine::GameObject* m_NotAvailableState = nullptr;

    void SetItem(std::shared_ptr<const IWelfareItem> item) override {
        m_Item = std::move(item);
        UpdateView(false);
    }
    void UpdateView(bool) override {
        // Asked once for both objects, so they always get opposite answers and are never switched
        // on together.
        const bool available = m_Item != nullptr && m_Item->IsAvailable();
        if (m_AvailableState != nullptr) {
            m_AvailableState->SetActive(available);
        }
        if (m_NotAvailableState != nullptr) {
            m_NotAvailableState->SetActive(!available);
        }
    }

private:
    std::shared_ptr<const IWelfareItem> m_Item;
};

}  // namespace WelfareView
