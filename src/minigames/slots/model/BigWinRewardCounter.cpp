/*
 * Pays the pot's winning value, whatever the bet, for symbols that the inherited test accepts.
 */
#include "minigames/slots/model/BigWinRewardCounter.h"

namespace SlotsIntegration {

using SlotsView::RewardPtr;
using SlotsView::SpinSymbols;

BigWinRewardCounter::BigWinRewardCounter(std::shared_ptr<const BigWin> bigWin, Combinations combinations)
    : CombinationsRewardCounter(std::move(combinations)), m_BigWin(std::move(bigWin)) {}

RewardPtr BigWinRewardCounter::Evaluate(ProjectUtils::BigNumber, const SpinSymbols&) const {
    // The pot is read at the moment of the call and the symbols are not tested here.
    return std::make_shared<SlotsView::BigWinReward>(m_BigWin->GetWinningValue());
}

}  // namespace SlotsIntegration
