#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "store/ladder/RewardStep.h"

namespace PurchaseRewardSystem2 {

// The ladder's fixed steps and how many are passed, which is also the index of the next one.
class RewardManager {
public:
    explicit RewardManager(std::vector<RewardStep> steps) : m_Steps(std::move(steps)) {}

    int StepsCount() const { return static_cast<int>(m_Steps.size()); }
    // 0 <= index < StepsCount().
    const RewardStep& GetStep(int index) const { return m_Steps.at(static_cast<std::size_t>(index)); }
    bool HasNextStep() const { return PassedStepsCount < StepsCount(); }
    // An empty step once every step is passed.
    RewardStep GetNextStep() const { return HasNextStep() ? GetStep(PassedStepsCount) : RewardStep(); }
    void PassNextStep() {
        if (HasNextStep()) {
            ++PassedStepsCount;
        }
    }
    void Reset(int passedStepsCount) { PassedStepsCount = passedStepsCount; }

    int PassedStepsCount = 0;

private:
    std::vector<RewardStep> m_Steps;
};

}  // namespace PurchaseRewardSystem2
