#pragma once

#include <string_view>
#include <vector>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Tells whether a reward of the kinds it names would give the player nothing now.
class IStateResolver {
public:
    virtual ~IStateResolver() = default;
    virtual std::vector<std::string_view> GetRewardTypes() const = 0;
    virtual bool IsUseless(const IReward& reward) const = 0;
};

template <class T>
class StateResolverOf : public IStateResolver {
public:
    std::vector<std::string_view> GetRewardTypes() const override { return {T::KindTag}; }
    bool IsUseless(const IReward& reward) const override {
        const T* typed = RewardAs<T>(reward);
        return typed != nullptr && IsUseless(*typed);
    }

protected:
    virtual bool IsUseless(const T& reward) const = 0;
};

}  // namespace RewardSystem
