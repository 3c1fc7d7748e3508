/*
 * Feeds the pot from an activated item's one-time payment; a null item, one of another type or a
 * price of zero or less changes nothing.
 */
#include "minigames/slots/jackpot/BigWinItemsProcessor.h"

#include "core/items/IItem.h"
#include "core/items/IOneTimePaidItem.h"

namespace SlotsIntegration {

void BigWinItemsProcessor::Activate(const GameCore::ItemPtr& item) {
    if (const auto* paid = dynamic_cast<const GameCore::IOneTimePaidItem*>(item.get())) {
        if (paid->OneTimePayment() > ProjectUtils::BigNumber::Zero) {
            m_BigWin->Increase(paid->OneTimePayment());
        }
    }
}

}  // namespace SlotsIntegration
