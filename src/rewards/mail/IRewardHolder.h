#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rewards/mail/SupportMailState.h"
#include "rewards/model/IReward.h"

namespace SupportSystem {

// Where the rewards of one kind wait until the player claims them.
class IRewardHolder {
public:
    virtual ~IRewardHolder() = default;
    virtual std::string_view Key() const = 0;
    virtual bool HasReward() const = 0;
    virtual std::vector<RewardSystem::RewardPtr> GetRewards() const = 0;
    // The amounts of a "m_Rewards" entry, numbers written as text.
    virtual void Add(const std::vector<std::string>& values) = 0;
    // An "m_Items" entry.
    virtual void Add(const std::string& itemId, const std::string& amount) = 0;
    virtual void Reset() = 0;
    virtual void Save(SupportMailState& state) const = 0;
    virtual void Reset(const SupportMailState& state) = 0;
};

}  // namespace SupportSystem
