/*
 * Carries a ticket count that is given on construction, has no default and no setter, and is
 * stored without a range check.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

class TicketsReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "TicketsReward";

    explicit TicketsReward(std::uint32_t count) : m_Count(count) {}

    std::string_view Kind() const override { return KindTag; }
    std::uint32_t Count() const { return m_Count; }

private:
    std::uint32_t m_Count;
};

}  // namespace RewardSystem
