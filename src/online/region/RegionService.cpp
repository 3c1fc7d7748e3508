/*
 * Lets start-up continue at whichever comes first, the end of the geo request or the wait on the
 * worker. Both lead to CallCompletion, and the stored handler is the shared state that lets only
 * the first of them through.
 */
#include "online/region/RegionService.h"

#include <stdexcept>

#include "engine/routine/Routine.h"

namespace Statistics {

RegionService::RegionService(std::shared_ptr<ProjectUtils::RegionManager> regionManager,
                             di::Optional<ProjectUtils::Worker> worker, float maxStartupWait)
    : m_RegionManager(std::move(regionManager)),
      m_Worker(std::move(worker)),
      m_MaxStartupWait(maxStartupWait) {
    if (!m_RegionManager) {
        throw std::invalid_argument("RegionService: the region manager is required");
    }
}

RegionService::~RegionService() {
    // The wait refers to this service.
    if (m_Worker) {
        m_Worker->Stop(WaitTaskName);
    }
}

void RegionService::Init(Completion completion) {
    m_CompletionHandler = std::move(completion);
    m_RegionManager->LoadIPBasedRegion([this] { CallCompletion(); });
    // The request may already have completed inside the call above, as it does without a URL; the
    // handler is then empty and no wait is started.
    if (m_CompletionHandler && m_Worker && m_MaxStartupWait > 0) {
        // The service is passed as a parameter because the coroutine frame keeps its parameters,
        // while captures would die with this temporary lambda.
        m_Worker->Start(WaitTaskName, [](RegionService& self) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime{self.m_MaxStartupWait};
            self.CallCompletion();
        }(*this));
    }
}

void RegionService::CallCompletion() {
    // Cleared before the call, so a completion that starts anything anew finds none kept.
    Completion completion = std::move(m_CompletionHandler);
    m_CompletionHandler = nullptr;
    if (completion) {
        completion(*this);
    }
}

}  // namespace Statistics
