/*
 * Publishes the formatted text of a cell's item, or an empty string without a formatter or item.
 */
#include "ui/items/cells/texts/PremiumInfoFormatterBehaviour.h"

namespace ItemsView {

void PremiumInfoFormatterBehaviour::SetItem(ItemPtr item) {
    m_OnValueChanged.Invoke(m_Formatter != nullptr && item != nullptr ? m_Formatter->Format(*item)
                                                                      : std::string());
}

}  // namespace ItemsView
