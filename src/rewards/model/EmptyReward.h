/*
 * Stands for the absence of a reward with a real object, so that RewardPacker::Get has something
 * other than null to return.
 */
#pragma once

#include <memory>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// No reward at all; one shared instance.
class EmptyReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "EmptyReward";

    static const std::shared_ptr<const EmptyReward>& Instance() {
        // Built on the first call; later calls return the same pointer.
        static const std::shared_ptr<const EmptyReward> instance = std::make_shared<const EmptyReward>();
        return instance;
    }

    std::string_view Kind() const override { return KindTag; }
};

}  // namespace RewardSystem
