/*
 * Carries a number of spins, handed over on construction and read back unchanged; zero is
 * accepted, and there is neither a default nor a setter.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Guaranteed-win spins of the slot machine.
class WinPosSpinsReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "WinPosSpinsReward";

    explicit WinPosSpinsReward(std::uint32_t spins) : m_Spins(spins) {}

    std::string_view Kind() const override { return KindTag; }
    std::uint32_t Spins() const { return m_Spins; }

private:
    std::uint32_t m_Spins;
};

}  // namespace RewardSystem
