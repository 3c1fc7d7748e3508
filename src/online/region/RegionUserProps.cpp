/*
 * Supplies two analytics properties from the region manager, and joins both regions into one
 * string that can be compared to notice a change.
 */
#include "online/region/RegionUserProps.h"

#include <stdexcept>

namespace ProjectUtils {

RegionUserProps::RegionUserProps(std::shared_ptr<RegionManager> manager) : m_Manager(std::move(manager)) {
    if (!m_Manager) {
        throw std::invalid_argument("RegionUserProps: the region manager is required");
    }
}

void RegionUserProps::GetUserProps(Statistics::UserProps& props) {
    // Without an IP-based region the value is "Unknown", so the key is written either way.
    props[std::string(IPBasedRegionProperty)] = IPBasedRegion();
    props[std::string(DeviceRegionProperty)] = m_Manager->GetDeviceRegion();
}

std::string RegionUserProps::IPBasedRegion() const {
    const auto& region = m_Manager->GetIPBasedRegion();
    return region ? *region : std::string(Unknown);
}

std::string RegionUserProps::GetState() const {
    // No IP-based region and device region "DE" give "Unknown/DE".
    return IPBasedRegion() + "/" + m_Manager->GetDeviceRegion();
}

}  // namespace ProjectUtils
