/*
 * Passes each job event on to the handlers one after another, in list order. The calls are direct,
 * so a handler finishes before the next one starts and before the processor goes on.
 */
#include "core/best/JobHandlersDispatcher.h"

#include "core/best/IJobHandler.h"
#include "values/Assert.h"

namespace GameCore {

JobHandlersDispatcher::JobHandlersDispatcher(std::vector<std::shared_ptr<IJobHandler>> handlers)
    : m_Handlers(std::move(handlers)) {
    // Checked once here because the loops below call through each pointer without a test.
    for (const auto& handler : m_Handlers) {
        DebugUtils::Assert::IsNotNull(handler);
    }
}

void JobHandlersDispatcher::OnNewJob(std::string_view jobName) {
    for (const auto& handler : m_Handlers) {
        handler->OnNewJob(jobName);
    }
}

void JobHandlersDispatcher::OnNewBestJobInGame(std::string_view jobName) {
    for (const auto& handler : m_Handlers) {
        handler->OnNewBestJobInGame(jobName);
    }
}

void JobHandlersDispatcher::OnNewBestJobInAllGames(std::string_view jobName) {
    for (const auto& handler : m_Handlers) {
        handler->OnNewBestJobInAllGames(jobName);
    }
}

}  // namespace GameCore
