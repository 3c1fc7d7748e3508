/*
 * Keeps two running maxima of the balance, raised on updates and replaced as a pair when a state
 * is loaded.
 */
#include "core/best/BestBalanceInfo.h"

#include <memory>

#include "core/best/BestBalanceState.h"
#include "core/money/Balance.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace GameCore {

BestBalanceInfo::BestBalanceInfo(std::shared_ptr<const Balance> balance) : m_Balance(std::move(balance)) {
    DebugUtils::Assert::IsNotNull(m_Balance);
}

void BestBalanceInfo::Reset(const BestBalanceState& state) {
    m_BestBalanceInCurrentGame = state.BestBalanceInCurrentGame;
    m_BestBalanceInAllGames = state.BestBalanceInAllGames;
}

void BestBalanceInfo::OnUpdate() {
    const ProjectUtils::BigNumber balance = m_Balance->Value();
    // Leaving early also skips the record of all games, which holds only while that record is not
    // below the current game's.
    if (!(balance > m_BestBalanceInCurrentGame)) {
        return;
    }
    m_BestBalanceInCurrentGame = balance;
    if (balance > m_BestBalanceInAllGames) {
        m_BestBalanceInAllGames = balance;
    }
}

}  // namespace GameCore
