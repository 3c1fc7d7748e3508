#include "core/best/BestBalanceInfo.h"

#include "values/Assert.h"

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
    if (!(balance > m_BestBalanceInCurrentGame)) {
        return;
    }
    m_BestBalanceInCurrentGame = balance;
    if (balance > m_BestBalanceInAllGames) {
        m_BestBalanceInAllGames = balance;
    }
}

BestBalanceSaveHandler::BestBalanceSaveHandler(std::shared_ptr<BestBalanceInfo> info)
    : m_Info(std::move(info)) {
    DebugUtils::Assert::IsNotNull(m_Info);
}

void BestBalanceSaveHandler::SetState(const std::optional<BestBalanceState>& state) {
    m_Info->Reset(state.value_or(BestBalanceState{}));
}

void BestBalanceSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Info->SetBestBalanceInCurrentGame(ProjectUtils::BigNumber());
}

}  // namespace GameCore
