/*
 * Passes each question to the optional set of activated items, testing first that there is one.
 */
#include "core/queries/PremiumItemsInfo.h"

namespace GameCore {

PremiumItemsInfo::PremiumItemsInfo(di::Optional<StoreItems::IActivatedItemsSet> activatedItems)
    : m_ActivatedItems(std::move(activatedItems)) {}

bool PremiumItemsInfo::IsBoughtOrUnlocked(std::string_view name) const {
    return m_ActivatedItems && m_ActivatedItems->IsActivated(name);
}

}  // namespace GameCore
