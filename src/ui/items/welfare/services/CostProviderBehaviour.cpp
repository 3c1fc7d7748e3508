/*
 * Supplies a cell's price to the views: SetItem stores the service and refreshes them, and
 * GetValue reads the price anew on each call.
 */
#include "ui/items/welfare/services/CostProviderBehaviour.h"

namespace ItemsView {

void CostProviderBehaviour::SetItem(ItemPtr item) {
    // An item of another kind casts to null and so counts as no service.
    m_Item = std::dynamic_pointer_cast<const WelfareItem>(item);
    UpdateView(false);
}

ProjectUtils::BigNumber CostProviderBehaviour::GetValue() {
    return m_Item ? m_Item->Cost() : ProjectUtils::BigNumber::Zero;
}

}  // namespace ItemsView
