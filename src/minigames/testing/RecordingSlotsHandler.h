#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/model/Reward.h"

namespace SlotsIntegration::Testing {

// Every bet and every end of a spin it hears of, and the tape outcome each reward stands for:
// "x0" for no win, "x" and the multiplier for coins, "t" a ticket, "j" a star, "o" the big win.
class RecordingSlotsHandler final : public ISlotsHandler {
public:
    void OnBet(ProjectUtils::BigNumber value) override { Bets.push_back(value); }
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) override {
        Rewards.push_back(reward);
        Winning.push_back(isWinning);
        Outcomes.push_back(OutcomeOf(reward.get()));
    }

    static std::string OutcomeOf(const SlotsView::Reward* reward) {
        if (reward == nullptr) {
            return "x0";
        }
        if (dynamic_cast<const SlotsView::BigWinReward*>(reward) != nullptr) {
            return "o";
        }
        if (const auto* coins = dynamic_cast<const SlotsView::StandardCoinsReward*>(reward)) {
            return "x" + std::to_string(coins->Multiplier());
        }
        if (dynamic_cast<const SlotsView::TicketsReward*>(reward) != nullptr) {
            return "t";
        }
        if (dynamic_cast<const SlotsView::StarsReward*>(reward) != nullptr) {
            return "j";
        }
        return "?";
    }

    ProjectUtils::BigNumber CoinsPaid() const {
        ProjectUtils::BigNumber total;
        for (const auto& reward : Rewards) {
            if (const auto* coins = dynamic_cast<const SlotsView::CoinsReward*>(reward.get())) {
                total += coins->Value();
            }
        }
        return total;
    }

    std::vector<ProjectUtils::BigNumber> Bets;
    std::vector<SlotsView::RewardPtr> Rewards;
    std::vector<bool> Winning;
    std::vector<std::string> Outcomes;
};

}  // namespace SlotsIntegration::Testing
