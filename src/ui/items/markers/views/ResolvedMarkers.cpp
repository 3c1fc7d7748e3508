#include "ui/items/markers/views/ResolvedMarkers.h"

#include <algorithm>

namespace Markers {

bool ResolvedMarkers::IsAnyOn(const MarkersSetPtr& set, std::span<const std::string> names) {
    if (set == nullptr) {
        return false;
    }
    if (set != m_Set || !std::equal(names.begin(), names.end(), m_Names.begin(), m_Names.end())) {
        m_Set = set;
        m_Names.assign(names.begin(), names.end());
        m_Markers.clear();
        for (const std::string& name : names) {
            if (MarkerPtr marker = set->Resolve(name)) {
                m_Markers.push_back(std::move(marker));
            }
        }
    }
    return std::any_of(m_Markers.begin(), m_Markers.end(),
                       [](const MarkerPtr& marker) { return marker->IsOn(); });
}

}  // namespace Markers
