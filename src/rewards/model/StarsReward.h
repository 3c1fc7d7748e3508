#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Stars; the action names their source and decides whether the stars dialog shows them.
class StarsReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "StarsReward";

    explicit StarsReward(std::uint32_t count = 1, std::string action = {})
        : m_Count(count), m_Action(std::move(action)) {}

    std::string_view Kind() const override { return KindTag; }
    std::uint32_t Count() const { return m_Count; }
    const std::string& Action() const { return m_Action; }

private:
    std::uint32_t m_Count;
    std::string m_Action;
};

}  // namespace RewardSystem
