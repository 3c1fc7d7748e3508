#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "store/ladder/RewardManager.h"

namespace PurchaseRewardSystem2 {

struct State {
    int PassedStepsCount = 0;
};
SAVE_RECORD(State, PassedStepsCount)

// "RewardForPurchases": the steps passed. Every new life climbs the ladder again.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "RewardForPurchases";
    using Inject = di::Deps<RewardManager>;
    explicit SaveHandler(std::shared_ptr<RewardManager> manager) : m_Manager(std::move(manager)) {}

    State GetState() const { return State{m_Manager->PassedStepsCount}; }
    // A count outside the ladder (a damaged save) is brought back onto it.
    void SetState(const std::optional<State>& state) {
        m_Manager->Reset(std::clamp(state.value_or(State{}).PassedStepsCount, 0, m_Manager->StepsCount()));
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_Manager->Reset(0); }

private:
    std::shared_ptr<RewardManager> m_Manager;
};

}  // namespace PurchaseRewardSystem2
