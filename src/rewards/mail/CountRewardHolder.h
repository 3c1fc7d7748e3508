/*
 * Keeps one 32-bit count per kind, zero meaning that nothing waits. The base does the adding and
 * clearing, and the two subclasses supply the key, the reward type and the field of the saved
 * state, so a new kind of count needs just those.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rewards/mail/IRewardHolder.h"

namespace SupportSystem {

// Stars or tickets of letters: whole counts that fit 32 bits add up (the sum stops at the largest).
class CountRewardHolder : public IRewardHolder {
public:
    bool HasReward() const override { return m_Value != 0; }
    void Add(const std::vector<std::string>& values) override;
    // Store entries carry an item id, which means nothing to a plain count, so they are ignored.
    void Add(const std::string&, const std::string&) override {}
    void Reset() override { m_Value = 0; }

protected:
    std::uint32_t m_Value = 0;
};

class StarsRewardHolder final : public CountRewardHolder {
public:
    std::string_view Key() const override { return "Stars"; }
    std::vector<RewardSystem::RewardPtr> GetRewards() const override;
    void Save(SupportMailState& state) const override { state.Stars = m_Value; }
    void Reset(const SupportMailState& state) override { m_Value = state.Stars; }
};

class TicketsRewardHolder final : public CountRewardHolder {
public:
    std::string_view Key() const override { return "Tickets"; }
    std::vector<RewardSystem::RewardPtr> GetRewards() const override;
    void Save(SupportMailState& state) const override { state.Tickets = m_Value; }
    void Reset(const SupportMailState& state) override { m_Value = state.Tickets; }
};

}  // namespace SupportSystem
