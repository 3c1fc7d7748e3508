/*
 * Passes the base job list through the components in order, each one receiving the result of the
 * one before. When the outcome has to be applied, the library is refilled first and the dispatcher
 * told second, so a handler that reads the library finds the new jobs.
 */
#include "core/catalogue/jobs/JobBalanceManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace CoreItems {

JobBalanceManager::JobBalanceManager(std::shared_ptr<JobLibrary> jobLibrary,
                                     std::shared_ptr<JobBalanceDispatcher> dispatcher,
                                     std::vector<std::shared_ptr<IJobBalanceComponent>> components)
    : m_JobLibrary(std::move(jobLibrary)),
      m_Dispatcher(std::move(dispatcher)),
      m_Components(std::move(components)) {
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    auto base = std::make_shared<std::vector<JobItemPtr>>();
    if (m_JobLibrary) {
        base->assign(m_JobLibrary->begin(), m_JobLibrary->end());
    }
    m_BaseItems = std::move(base);
}

void JobBalanceManager::UpdateBalance(const SaveSystem::RestartSettings* restartSettings) {
    // Each run starts from the base list, not from the library, so edits of an earlier life never
    // pile up.
    JobItems items = m_BaseItems;
    for (const auto& component : m_Components) {
        if (component) {
            items = component->GetItems(items, restartSettings);
        }
    }
    // Compares pointers: a rebuilt list with equal jobs still counts as changed.
    const bool isBase = items == m_BaseItems;
    if (isBase && m_IsBaseBalance) {
        return;
    }
    m_IsBaseBalance = isBase;
    if (m_JobLibrary) {
        m_JobLibrary->SetItems(*items);
    }
    if (m_Dispatcher) {
        m_Dispatcher->OnBalanceChanged();
    }
}

}  // namespace CoreItems
