/*
 * Keeps the IP-based region apart from the device's: GetRegion prefers the first, a server answer
 * overwrites it, and a saved one only fills a gap.
 */
#include "online/region/RegionManager.h"

#include <stdexcept>

namespace ProjectUtils {

RegionManager::RegionManager(std::shared_ptr<RegionLoader> loader, std::string deviceRegion)
    : m_Loader(std::move(loader)), m_DeviceRegion(std::move(deviceRegion)) {
    if (!m_Loader) {
        throw std::invalid_argument("RegionManager: the loader is required");
    }
}

std::string RegionManager::GetRegion() const {
    return m_IPBasedRegion ? *m_IPBasedRegion : m_DeviceRegion;
}

void RegionManager::LoadIPBasedRegion(std::function<void()> completion) {
    if (m_Requested) {
        if (completion) {
            completion();
        }
        return;
    }
    // Set before Load, which may run the completion inside the call: a completion that asks again
    // then ends at once instead of sending anew.
    m_Requested = true;
    m_Loader->Load([this, completion = std::move(completion)](std::optional<std::string> code) {
        // An empty code is treated like no answer, so it cannot wipe a restored "FR".
        if (code && !code->empty()) {
            m_IPBasedRegion = std::move(*code);
        }
        if (completion) {
            completion();
        }
    });
}

void RegionManager::RestoreIPBasedRegion(const std::string& region) {
    if (!region.empty() && !m_IPBasedRegion) {
        m_IPBasedRegion = region;
    }
}

}  // namespace ProjectUtils
