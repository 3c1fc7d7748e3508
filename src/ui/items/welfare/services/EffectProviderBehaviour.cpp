/*
 * Supplies the effect of the cell's service: SetItem keeps the item only if it is a WelfareItem
 * and refreshes the views, and GetValue asks it anew each time.
 */
#include "ui/items/welfare/services/EffectProviderBehaviour.h"

namespace ItemsView {

void EffectProviderBehaviour::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const WelfareItem>(item);
    UpdateView(false);
}

WelfareEffect EffectProviderBehaviour::GetValue() {
    return m_Item ? m_Item->GetEffect() : WelfareEffect{};
}

}  // namespace ItemsView
