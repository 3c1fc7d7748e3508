#pragma once

#include <memory>
#include <string_view>

namespace RewardSystem {

// What a feature grants. Kinds are told apart by their tag, never by a type test, so dispatch,
// merging and usefulness compare exact kinds; each kind is a final class with a tag of its own.
class IReward {
public:
    virtual ~IReward() = default;
    virtual std::string_view Kind() const = 0;
};

using RewardPtr = std::shared_ptr<const IReward>;

// The reward as kind T, or null for any other kind.
template <class T>
const T* RewardAs(const IReward& reward) {
    return reward.Kind() == T::KindTag ? static_cast<const T*>(&reward) : nullptr;
}

template <class T>
std::shared_ptr<const T> RewardAs(const RewardPtr& reward) {
    return reward && reward->Kind() == T::KindTag ? std::static_pointer_cast<const T>(reward) : nullptr;
}

}  // namespace RewardSystem
