/*
 * Connects the save system to the job balance: a load passes no settings, a restart passes those
 * of the new life. The manager is used without a null check, so it has to be given at
 * construction.
 */
#include "core/catalogue/jobs/JobLibraryReloadHandler.h"

#include <memory>
#include <utility>

#include "core/catalogue/jobs/JobBalanceManager.h"
#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace CoreItems {

JobLibraryReloadHandler::JobLibraryReloadHandler(std::shared_ptr<JobBalanceManager> balanceManager)
    : m_BalanceManager(std::move(balanceManager)) {
    DebugUtils::Assert::IsNotNull(m_BalanceManager);
}

void JobLibraryReloadHandler::Load(const SaveSystem::IReadValueContainer&) {
    m_BalanceManager->UpdateBalance(nullptr);
}

void JobLibraryReloadHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_BalanceManager->UpdateBalance(&settings);
}

}  // namespace CoreItems
