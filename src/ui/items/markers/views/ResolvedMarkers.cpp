#include "ui/items/markers/views/ResolvedMarkers.h"

#include <algorithm>

namespace Markers {

bool ResolvedMarkers::IsAnyOn(const MarkersSetPtr& set, std::span<const std::string> names) {
    if (set == nullptr) {
        return false;
    }
    if (set != m_Set) {
        m_Set = set;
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

bool ResolvedMarkers::IsOn(const MarkersSetPtr& set, const std::string& name) {
    if (name != m_Name) {
        m_Name = name;
        Forget();
    }
    return IsAnyOn(set, {&name, 1});
}

}  // namespace Markers
