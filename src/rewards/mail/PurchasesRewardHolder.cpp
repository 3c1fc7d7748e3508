/*
 * Keeps store items by name and asks the catalogue for their rewards at the claim, so a saved name
 * gives what the catalogue builds for it then.
 */
#include "rewards/mail/PurchasesRewardHolder.h"

#include <algorithm>

#include "rewards/mail/MailNumbers.h"

namespace SupportSystem {

PurchasesRewardHolder::PurchasesRewardHolder(std::shared_ptr<const RewardSystem::IStoreItemRewards> catalogue)
    : m_Catalogue(std::move(catalogue)) {}

std::vector<RewardSystem::RewardPtr> PurchasesRewardHolder::GetRewards() const {
    std::vector<RewardSystem::RewardPtr> rewards;
    if (!m_Catalogue) {
        return rewards;
    }
    for (const std::string& name : m_Purchases) {
        if (RewardSystem::RewardPtr reward = m_Catalogue->BuildItemReward(name)) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

void PurchasesRewardHolder::Add(const std::string& itemId, const std::string& amount) {
    // Text that does not read comes back as 0 and is raised to 1, so the item is stored even with
    // a bad amount; 25 is cut to 10.
    const std::int32_t copies = std::clamp(MailNumbers::ReadItemAmount(amount), MinCopies, MaxCopies);
    m_Purchases.insert(m_Purchases.end(), static_cast<std::size_t>(copies), itemId);
}

void PurchasesRewardHolder::Reset(const SupportMailState& state) {
    m_Purchases.clear();
    if (state.Purchases) {
        m_Purchases = *state.Purchases;
    }
}

}  // namespace SupportSystem
