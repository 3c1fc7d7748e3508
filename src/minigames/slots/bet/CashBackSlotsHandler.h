#pragma once

#include <memory>

#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/model/ISlotsHandler.h"

namespace SlotsIntegration {

// Every spin that ends without a win puts a share of its bet into the cash back.
class CashBackSlotsHandler final : public ISlotsHandler {
public:
    CashBackSlotsHandler(std::shared_ptr<CashBack> cashBack, double multiplier);

    void OnBet(ProjectUtils::BigNumber value) override { m_Bet = value; }
    void OnReward(bool isWinning, const SlotsView::RewardPtr&) override {
        if (!isWinning) {
            m_CashBack->Add(EvaluateCashBack());
        }
    }
    // The last bet times the share, rounded (halves to even).
    ProjectUtils::BigNumber EvaluateCashBack() const { return (m_Bet * m_Multiplier).Round(); }

private:
    std::shared_ptr<CashBack> m_CashBack;
    double m_Multiplier;
    ProjectUtils::BigNumber m_Bet;
};

}  // namespace SlotsIntegration
