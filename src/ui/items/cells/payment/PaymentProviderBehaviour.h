#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// Reads the cell item's payment and hands it to the payment views; an animated refresh that
// finds the payment shown already pushes nothing.
class PaymentProviderBehaviour final : public DispatcherObserver<PaymentProviderBehaviour>,
                                       public IItemComponent {
public:
    std::vector<PaymentBehaviour*> m_Targets;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;
    const std::optional<Payment>& VisibleValue() const { return m_VisibleValue; }

private:
    std::optional<Payment> m_VisibleValue;
    std::shared_ptr<const InventoryItem> m_Item;
};

}  // namespace ItemsView
