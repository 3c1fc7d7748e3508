#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Several rewards granted together, in order. It may hold bundles and empty rewards; the services
// flatten them.
class BundleReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "BundleReward";

    BundleReward() = default;
    explicit BundleReward(std::vector<RewardPtr> rewards) : m_Rewards(std::move(rewards)) {}
    BundleReward(std::initializer_list<RewardPtr> rewards) : m_Rewards(rewards) {}

    std::string_view Kind() const override { return KindTag; }
    std::size_t Count() const { return m_Rewards.size(); }
    // index < Count().
    const RewardPtr& GetReward(std::size_t index) const { return m_Rewards.at(index); }
    // The first part of exactly kind T, or null.
    template <class T>
    std::shared_ptr<const T> GetReward() const {
        for (const RewardPtr& reward : m_Rewards) {
            if (auto part = RewardAs<T>(reward)) {
                return part;
            }
        }
        return nullptr;
    }
    // reward is present.
    void AddReward(RewardPtr reward);

    auto begin() const { return m_Rewards.begin(); }
    auto end() const { return m_Rewards.end(); }

private:
    std::vector<RewardPtr> m_Rewards;
};

}  // namespace RewardSystem
