/*
 * Sorts a win by the reward's runtime type and by its coin cohort, and logs one event when at
 * least one of the two is found.
 */
#include "minigames/slots/statistics/SlotsWinningReporter.h"

namespace SlotsIntegration {

std::optional<std::string> SlotsWinningReporter::GetRewardType(const SlotsView::Reward* reward) {
    if (dynamic_cast<const SlotsView::BigWinReward*>(reward) != nullptr) {
        return "jackpot";
    }
    if (dynamic_cast<const SlotsView::StarsReward*>(reward) != nullptr) {
        return "hard";
    }
    if (dynamic_cast<const SlotsView::TicketsReward*>(reward) != nullptr) {
        return "ticket";
    }
    if (const auto* doubled = dynamic_cast<const SlotsView::X2CoinsReward*>(reward)) {
        // A doubled win takes the kind of the reward inside it, so a doubled fifty-fold win is
        // still "x50"; with no inner reward it has no kind.
        return doubled->BaseReward() ? GetRewardType(doubled->BaseReward().get()) : std::nullopt;
    }
    if (const auto* standard = dynamic_cast<const SlotsView::StandardCoinsReward*>(reward)) {
        if (standard->Multiplier() == 50) {
            return "x50";
        }
    }
    return std::nullopt;
}

void SlotsWinningReporter::OnReward(bool isWinning, const SlotsView::RewardPtr& reward) {
    if (!isWinning || !m_Reporter) {
        return;
    }
    const std::optional<std::string> cohort = m_CohortsSelector->GetCohort(reward);
    const std::optional<std::string> type = GetRewardType(reward.get());
    // An ordinary coin win below the first level has neither, and is not logged.
    if (!cohort && !type) {
        return;
    }
    Statistics::IReporter::Parameters parameters;
    // A missing value leaves its parameter out. A big win of 200000 carries both.
    if (cohort) {
        parameters.Emplace(std::string(CohortsParameter), *cohort);
    }
    if (type) {
        parameters.Emplace(std::string(WinParameter), *type);
    }
    m_Reporter->LogEvent(EventName, parameters);
}

}  // namespace SlotsIntegration
