/*
 * Turns a taken job into events by comparing the record orders before and after it is reported.
 * The job itself is announced first, then a new best in this life, then one over all lives.
 */
#include "core/best/BestJobItemsProcessor.h"

#include "core/items/IItem.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameCore {

BestJobItemsProcessor::BestJobItemsProcessor(std::shared_ptr<JobHandlersDispatcher> dispatcher,
                                             std::shared_ptr<BestJobInfo> info)
    : m_Dispatcher(std::move(dispatcher)),
      m_Info(std::move(info)),
      m_Category(ItemsDefinition::ItemsCategory::Job) {
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_Info);
}

void BestJobItemsProcessor::Activate(const ItemPtr& item) {
    if (item->Category() == m_Category) {
        // Runs before the records change, so a handler that reads them here still finds the old
        // best.
        m_Dispatcher->OnNewJob(item->Name());
    }
    // Read before ReportNewJob overwrites them. With orders 0 and 2, a job of order 1 raises only
    // the first.
    const int currentOrder = m_Info->BestJobInCurrentGameOrder();
    const int allGamesOrder = m_Info->BestJobInAllGamesOrder();
    m_Info->ReportNewJob(item->Name());
    if (m_Info->BestJobInCurrentGameOrder() > currentOrder) {
        m_Dispatcher->OnNewBestJobInGame(m_Info->BestJobInCurrentGame());
    }
    if (m_Info->BestJobInAllGamesOrder() > allGamesOrder) {
        m_Dispatcher->OnNewBestJobInAllGames(m_Info->BestJobInAllGames());
    }
}

}  // namespace GameCore
