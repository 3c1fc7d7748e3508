#include "ui/items/markers/views/ResolvedMarkers.h"

namespace Markers {

bool ResolvedMarkers::IsAnyOn(const MarkersSetPtr& set, std::span<const std::string> names,
                              ProjectUtils::PostScopes post) {
    if (set == nullptr) {
        return false;
    }
    if (set != m_Set) {
        m_Set = set;
        m_Markers = MarkerMembers();
        for (const std::string& name : names) {
            if (MarkerPtr marker = set->Resolve(name)) {
                m_Markers.Add(std::move(marker), set->Follows(name, ProjectUtils::UpdateScope::Experience),
                              set->Follows(name, ProjectUtils::UpdateScope::Coins));
            }
        }
    }
    return m_Markers.IsAnyOnAfter(post);
}

bool ResolvedMarkers::IsOn(const MarkersSetPtr& set, const std::string& name, ProjectUtils::PostScopes post) {
    if (name != m_Name) {
        m_Name = name;
        Forget();
    }
    return IsAnyOn(set, {&name, 1}, post);
}

}  // namespace Markers
