/*
 * Applies a granted store item to the business that was selected beforehand in the purchase
 * settings. Without a selection, or when the selected key matches no business, it does nothing, so
 * the selection has to be made before the item is granted.
 */
#include "economy/managers/BusinessMegaManagerActivationHandler.h"

#include <string>
#include <utility>

#include "boosters/model/BoosterNames.h"
#include "rewards/model/BoosterReward.h"

namespace BusinessSystem {

BusinessMegaManagerActivationHandler::BusinessMegaManagerActivationHandler(
    std::shared_ptr<const BusinessManagerStoreItemSelector> selector,
    std::shared_ptr<MegaManagerPurchaseSettings> settings, std::shared_ptr<const BusinessManager> manager)
    : m_Selector(std::move(selector)), m_Settings(std::move(settings)), m_Manager(std::move(manager)) {}

void BusinessMegaManagerActivationHandler::OnActivated(std::string_view itemName,
                                                       const RewardSystem::IReward* reward) {
    if (!m_Settings->IsBusinessSelected()) {
        return;
    }
    const std::string selected = m_Settings->GetSelectedBusiness();
    Business* business = m_Manager->GetBusiness(selected);
    if (business == nullptr) {
        return;
    }
    // The kind tag is compared first because static_cast performs no check of its own; the order
    // of these conditions is what makes the cast valid.
    if (reward != nullptr && reward->Kind() == RewardSystem::BoosterReward::KindTag &&
        static_cast<const RewardSystem::BoosterReward*>(reward)->Booster() ==
            GameBoosters::BoosterNames::Business) {
        business->TryToAutoCollect();
    }
    // Only the item that matches the selected business uses up the selection; a booster or an
    // unrelated item leaves it in place. Reset comes before the hiring, so code that runs during
    // the hiring already finds nothing selected.
    if (itemName == m_Selector->GetStoreItemName(selected)) {
        m_Settings->Reset();
        business->TryToHireMegaManager();
    }
}

}  // namespace BusinessSystem
