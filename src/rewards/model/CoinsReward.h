/*
 * Carries an amount of coins as a BigNumber, fixed at construction.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rewards/model/IReward.h"
#include "values/BigNumber.h"

namespace RewardSystem {

// Coins added to the balance.
class CoinsReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "CoinsReward";

    explicit CoinsReward(ProjectUtils::BigNumber value) : m_Value(value) {}
    // The cast loses nothing, since a double holds every 32-bit integer exactly. Being explicit,
    // neither constructor lets a bare number turn into a reward.
    explicit CoinsReward(std::uint32_t value) : m_Value(static_cast<double>(value)) {}

    std::string_view Kind() const override { return KindTag; }
    ProjectUtils::BigNumber Value() const { return m_Value; }

private:
    ProjectUtils::BigNumber m_Value;
};

}  // namespace RewardSystem
