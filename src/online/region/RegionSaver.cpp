/*
 * Moves the IP-based region between the save record and the manager, keeping no copy of its own.
 */
#include "online/region/RegionSaver.h"

#include <stdexcept>

namespace ProjectUtils {

RegionSaver::RegionSaver(std::shared_ptr<RegionManager> manager) : m_Manager(std::move(manager)) {
    if (!m_Manager) {
        throw std::invalid_argument("RegionSaver: the region manager is required");
    }
}

std::optional<RegionState> RegionSaver::GetState() const {
    const auto& region = m_Manager->GetIPBasedRegion();
    // The device's region is not saved in its place, or the next start would restore it as an
    // IP-based one.
    if (!region) {
        return std::nullopt;
    }
    return RegionState{*region};
}

void RegionSaver::SetState(const std::optional<RegionState>& state) {
    if (state) {
        m_Manager->RestoreIPBasedRegion(state->Code);
    }
}

}  // namespace ProjectUtils
