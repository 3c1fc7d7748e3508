/*
 * Declares the slots handler that watches for the player running out of coins. It takes part only
 * at the end of a spin, when it compares the balance with the smallest bet.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/items/IBalance.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "shell/dialogs/DialogManager.h"

namespace SlotsIntegration {

// A spin that ends without a win and leaves too few coins for the smallest bet opens "SlotsLose".
class OpenLoseDialogSlotsHandler final : public ISlotsHandler {
public:
    // The dialog manager may be null, and then no dialog opens. The limits and the balance are
    // used unchecked and must be set.
    OpenLoseDialogSlotsHandler(std::shared_ptr<GameView::DialogManager> dialogManager,
                               std::shared_ptr<const SlotsView::Bet::ILimits> limits,
                               std::shared_ptr<const GameCore::IBalance> balance)
        : m_DialogManager(std::move(dialogManager)),
          m_Limits(std::move(limits)),
          m_Balance(std::move(balance)) {}

    // The bet's amount does not matter here, only the coins left after it.
    void OnBet(ProjectUtils::BigNumber) override {}
    void OnReward(bool isWinning, const SlotsView::RewardPtr&) override;

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const SlotsView::Bet::ILimits> m_Limits;
    std::shared_ptr<const GameCore::IBalance> m_Balance;
};

}  // namespace SlotsIntegration
