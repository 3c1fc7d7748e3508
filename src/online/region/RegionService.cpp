#include "online/region/RegionService.h"

#include <stdexcept>

namespace Statistics {

RegionService::RegionService(std::shared_ptr<ProjectUtils::RegionManager> regionManager)
    : m_RegionManager(std::move(regionManager)) {
    if (!m_RegionManager) {
        throw std::invalid_argument("RegionService: the region manager is required");
    }
}

void RegionService::Init(Completion completion) {
    m_CompletionHandler = std::move(completion);
    m_RegionManager->LoadIPBasedRegion([this] {
        // Cleared before the call, so a completion that starts anything anew finds none kept.
        Completion completion = std::move(m_CompletionHandler);
        m_CompletionHandler = nullptr;
        if (completion) {
            completion(*this);
        }
    });
}

}  // namespace Statistics
