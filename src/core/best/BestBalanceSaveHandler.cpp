/*
 * Passes loading and restarting on to the best-balance record, which holds the values itself.
 */
#include "core/best/BestBalanceSaveHandler.h"

#include <memory>
#include <optional>

#include "core/best/BestBalanceInfo.h"
#include "core/best/BestBalanceState.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace GameCore {

BestBalanceSaveHandler::BestBalanceSaveHandler(std::shared_ptr<BestBalanceInfo> info)
    : m_Info(std::move(info)) {
    DebugUtils::Assert::IsNotNull(m_Info);
}

void BestBalanceSaveHandler::SetState(const std::optional<BestBalanceState>& state) {
    // Without a saved state both records go back to their defaults, so nothing from before
    // remains.
    m_Info->Reset(state.value_or(BestBalanceState{}));
}

void BestBalanceSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    // The record of all games is left alone to outlive the restart.
    m_Info->SetBestBalanceInCurrentGame(ProjectUtils::BigNumber());
}

}  // namespace GameCore
