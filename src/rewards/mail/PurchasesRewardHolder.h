#pragma once

#include <memory>

#include "rewards/mail/IRewardHolder.h"
#include "rewards/seams/IStoreItemRewards.h"

namespace SupportSystem {

// Store items of letters ("InApps"), a name once per copy, 1 to 10 copies an entry. At the claim
// each becomes the reward a purchase of it grants; names the catalogue lacks give nothing.
class PurchasesRewardHolder final : public IRewardHolder {
public:
    static constexpr std::int32_t MinCopies = 1;
    static constexpr std::int32_t MaxCopies = 10;

    // Without a catalogue (no store in this build) every name gives nothing at the claim.
    explicit PurchasesRewardHolder(std::shared_ptr<const RewardSystem::IStoreItemRewards> catalogue);

    std::string_view Key() const override { return "InApps"; }
    bool HasReward() const override { return !m_Purchases.empty(); }
    std::vector<RewardSystem::RewardPtr> GetRewards() const override;
    void Add(const std::vector<std::string>&) override {}
    void Add(const std::string& itemId, const std::string& amount) override;
    void Reset() override { m_Purchases.clear(); }
    void Save(SupportMailState& state) const override { state.Purchases = m_Purchases; }
    void Reset(const SupportMailState& state) override;

private:
    std::shared_ptr<const RewardSystem::IStoreItemRewards> m_Catalogue;
    std::vector<std::string> m_Purchases;
};

}  // namespace SupportSystem
