/*
 * Rebuilds the marker handles when the set differs from the one kept, then lets them answer for
 * the post.
 */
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
            m_Markers.Add(*set, name);
        }
    }
    return m_Markers.IsAnyOnAfter(post);
}

bool ResolvedMarkers::IsOn(const MarkersSetPtr& set, const std::string& name, ProjectUtils::PostScopes post) {
    // Forget empties m_Set, so the IsAnyOn call below finds another set and resolves the new name.
    if (name != m_Name) {
        m_Name = name;
        Forget();
    }
    return IsAnyOn(set, {&name, 1}, post);
}

}  // namespace Markers
