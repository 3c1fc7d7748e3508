/*
 * Turns an item into at most one star grant per life, with the count taken from StarsItemsInfo and
 * the payment left to the processor.
 */
#include "currencies/stars/StarsItemProcessor.h"

#include <cstdint>

namespace MetaIntegration {

void StarsItemProcessor::ActivateItem(std::string_view itemName, std::string_view action) {
    if (m_Info->IsActivated(itemName)) {
        return;
    }
    const std::uint32_t count = m_Info->GetStarsCount(itemName);
    if (count == 0) {
        return;
    }
    // Marked before the grant, so a nested call for the same item returns early.
    m_Info->MarkAsActivated(itemName);
    m_Processor->ActivateStars(action.empty() ? itemName : action, count);
}

}  // namespace MetaIntegration
