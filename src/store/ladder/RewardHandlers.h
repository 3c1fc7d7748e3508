#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "store/ladder/RewardStep.h"

namespace PurchaseRewardSystem2 {

// Told after a step was passed and its reward granted.
class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;
    virtual void OnStepPassed(int stepIndex, const RewardStep& step) = 0;
};

// Every bound handler, in binding order.
class RewardHandlersDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IRewardHandler>>>;
    explicit RewardHandlersDispatcher(std::vector<std::shared_ptr<IRewardHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnStepPassed(int stepIndex, const RewardStep& step) {
        for (const std::shared_ptr<IRewardHandler>& handler : m_Handlers) {
            handler->OnStepPassed(stepIndex, step);
        }
    }

private:
    std::vector<std::shared_ptr<IRewardHandler>> m_Handlers;
};

}  // namespace PurchaseRewardSystem2
