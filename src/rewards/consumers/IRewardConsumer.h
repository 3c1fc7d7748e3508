#pragma once

#include <string_view>
#include <vector>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Grants the rewards of the kinds it names. Owners bind theirs; RewardConsumer calls them.
class IRewardConsumer {
public:
    virtual ~IRewardConsumer() = default;
    virtual std::vector<std::string_view> GetRewardTypes() const = 0;
    // reward is of one of the named kinds.
    virtual void Consume(const IReward& reward) = 0;
};

// The usual consumer: exactly one kind.
template <class T>
class RewardConsumerOf : public IRewardConsumer {
public:
    std::vector<std::string_view> GetRewardTypes() const override { return {T::KindTag}; }
    void Consume(const IReward& reward) override {
        if (const T* typed = RewardAs<T>(reward)) {
            Consume(*typed);
        }
    }

protected:
    virtual void Consume(const T& reward) = 0;
};

}  // namespace RewardSystem
