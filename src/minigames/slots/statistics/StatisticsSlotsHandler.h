#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"

namespace SlotsIntegration {

// Counts every bet as lost until its spin wins; a coin win adds what it gained above the bet.
class StatisticsSlotsHandler final : public ISlotsHandler {
public:
    using Inject = di::Deps<SlotsStatisticsState>;
    explicit StatisticsSlotsHandler(di::Required<SlotsStatisticsState> statistics)
        : m_Statistics(std::move(statistics)) {}

    void OnBet(ProjectUtils::BigNumber value) override {
        m_Bet = value;
        m_Statistics->TotalLoss += value;
    }
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) override;

private:
    std::shared_ptr<SlotsStatisticsState> m_Statistics;
    ProjectUtils::BigNumber m_Bet;
};

}  // namespace SlotsIntegration
