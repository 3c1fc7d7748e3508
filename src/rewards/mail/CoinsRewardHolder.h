#pragma once

#include "frame/save/SaveChecks.h"
#include "rewards/mail/IRewardHolder.h"
#include "values/BigNumber.h"

namespace SupportSystem {

// Coins of letters; each amount that reads and is above 0 adds up.
class CoinsRewardHolder final : public IRewardHolder {
public:
    std::string_view Key() const override { return "Coins"; }
    bool HasReward() const override { return m_Value > ProjectUtils::BigNumber::Zero; }
    std::vector<RewardSystem::RewardPtr> GetRewards() const override;
    void Add(const std::vector<std::string>& values) override;
    void Add(const std::string&, const std::string&) override {}
    void Reset() override { m_Value = ProjectUtils::BigNumber::Zero; }
    void Save(SupportMailState& state) const override { state.Coins = m_Value; }
    // Waiting coins are never negative and always a finite amount; a record that says otherwise
    // holds none.
    void Reset(const SupportMailState& state) override {
        m_Value = ProjectUtils::BigNumber(SaveSystem::HeldCoins(state.Coins.ToDouble()));
    }

private:
    ProjectUtils::BigNumber m_Value;
};

}  // namespace SupportSystem
