#pragma once

#include <cstdint>

#include "rewards/mail/IRewardHolder.h"
#include "rewards/mail/MailNumbers.h"

namespace SupportSystem {

// Tickets of letters: whole counts that fit 32 bits add up; the sum stops at the largest.
class TicketsRewardHolder final : public IRewardHolder {
public:
    std::string_view Key() const override { return "Tickets"; }
    bool HasReward() const override { return m_Value != 0; }
    std::vector<RewardSystem::RewardPtr> GetRewards() const override;
    void Add(const std::vector<std::string>& values) override {
        m_Value = MailNumbers::AddCounts(m_Value, values);
    }
    void Add(const std::string&, const std::string&) override {}
    void Reset() override { m_Value = 0; }
    void Save(SupportMailState& state) const override { state.Tickets = m_Value; }
    void Reset(const SupportMailState& state) override { m_Value = state.Tickets; }

private:
    std::uint32_t m_Value = 0;
};

}  // namespace SupportSystem
