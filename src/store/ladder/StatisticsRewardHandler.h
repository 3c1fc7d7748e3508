/*
 * Sends one statistics event for a passed ladder step, reading the manager to tell how many free
 * steps come before it.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "store/ladder/RewardHandlers.h"
#include "store/ladder/RewardManager.h"

namespace PurchaseRewardSystem2 {

// "EndlessFortune" for every step passed, named by its place among the paid or the free steps.
class StatisticsRewardHandler final : public IRewardHandler {
public:
    static constexpr std::string_view EventName = "EndlessFortune";
    static constexpr std::string_view ProductKey = "product_id";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>, RewardManager>;
    StatisticsRewardHandler(di::Optional<Statistics::IReporter> reporter,
                            std::shared_ptr<const RewardManager> manager)
        : m_Reporter(std::move(reporter)), m_Manager(std::move(manager)) {}

    // stepIndex is zero-based and belongs to the step just passed, not to the next one.
    void OnStepPassed(int stepIndex, const RewardStep& step) override;

private:
    // Null when no reporter is available; OnStepPassed then returns before any counting.
    std::shared_ptr<Statistics::IReporter> m_Reporter;
    std::shared_ptr<const RewardManager> m_Manager;
};

}  // namespace PurchaseRewardSystem2
