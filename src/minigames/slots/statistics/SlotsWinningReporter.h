#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/session/IReporter.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/statistics/CohortsSelector.h"

namespace SlotsIntegration {

// Reports notable wins, "slot_coin_win": the coin win's size class and the kind of a big, stars,
// tickets or fifty-fold win. Nothing while no analytics is bound.
class SlotsWinningReporter final : public ISlotsHandler {
public:
    static constexpr std::string_view EventName = "slot_coin_win";
    static constexpr std::string_view CohortsParameter = "Cohorts";
    static constexpr std::string_view WinParameter = "Win";

    using Inject = di::Deps<CohortsSelector, di::Optional<Statistics::IReporter>>;
    SlotsWinningReporter(di::Required<const CohortsSelector> cohortsSelector,
                         di::Optional<Statistics::IReporter> reporter)
        : m_CohortsSelector(std::move(cohortsSelector)), m_Reporter(std::move(reporter)) {}

    void OnBet(ProjectUtils::BigNumber) override {}
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) override;

    // "jackpot", "hard", "ticket", "x50", or none.
    static std::optional<std::string> GetRewardType(const SlotsView::Reward* reward);

private:
    std::shared_ptr<const CohortsSelector> m_CohortsSelector;
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace SlotsIntegration
