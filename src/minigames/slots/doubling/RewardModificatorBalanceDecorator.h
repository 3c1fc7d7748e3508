#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "minigames/slots/model/SpinController.h"
#include "shell/dialogs/DialogManager.h"

namespace SlotsIntegration {

// The coins side the spin controller sees: a big win and a coin win the offer takes are held for
// their dialog, every other end of a spin goes straight through. One reward is held at a time: no
// spin may start while one is, and a reward that comes all the same is paid at once.
class RewardModificatorBalanceDecorator final : public SlotsView::SpinController::IBalance {
public:
    using Inject = di::Deps<RewardModificationManager, di::Optional<GameView::DialogManager>,
                            SlotsView::SpinController::IBalance>;

    RewardModificatorBalanceDecorator(di::Required<RewardModificationManager> modificationManager,
                                      di::Optional<GameView::DialogManager> dialogManager,
                                      di::Required<SlotsView::SpinController::IBalance> balance)
        : m_ModificationManager(std::move(modificationManager)),
          m_DialogManager(std::move(dialogManager)),
          m_Balance(std::move(balance)) {}

    bool IsAvailable(ProjectUtils::BigNumber bet) const override {
        return !m_ModificationManager->HasReward() && m_Balance->IsAvailable(bet);
    }
    void Bet(ProjectUtils::BigNumber value) override {
        m_Balance->Bet(value);
        m_Bet = value;
    }
    void Reward(bool isWinning, SlotsView::RewardPtr reward) override;
    void Settle(bool isWinning, SlotsView::RewardPtr reward) override {
        m_Balance->Reward(isWinning, std::move(reward));
    }

    bool ShouldOpenDialog(const SlotsView::RewardPtr& reward) const;
    // Empty for a reward that opens none.
    std::string_view GetDialogName(const SlotsView::RewardPtr& reward) const;

private:
    std::shared_ptr<RewardModificationManager> m_ModificationManager;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<SlotsView::SpinController::IBalance> m_Balance;
    ProjectUtils::BigNumber m_Bet;
};

}  // namespace SlotsIntegration
