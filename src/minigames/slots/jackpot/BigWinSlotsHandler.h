#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/model/ISlotsHandler.h"

namespace SlotsIntegration {

// Every bet feeds the pot; the big win paid clears its winning value.
class BigWinSlotsHandler final : public ISlotsHandler {
public:
    using Inject = di::Deps<BigWin>;
    explicit BigWinSlotsHandler(di::Required<BigWin> bigWin) : m_BigWin(std::move(bigWin)) {}

    void OnBet(ProjectUtils::BigNumber value) override { m_BigWin->Increase(value); }
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) override;

private:
    std::shared_ptr<BigWin> m_BigWin;
};

}  // namespace SlotsIntegration
