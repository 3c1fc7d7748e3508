#include "ui/items/markers/AggregateMarkersSet.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Markers {

void AggregateMarkersSet::Add(MarkersSetPtr set) {
    if (set != nullptr) {
        m_Sets.push_back(std::move(set));
    }
}

bool AggregateMarkersSet::IsMarked(std::string_view name) const {
    return std::any_of(m_Sets.begin(), m_Sets.end(),
                       [name](const MarkersSetPtr& set) { return set->IsMarked(name); });
}

bool AggregateMarkersSet::Follows(std::string_view name, ProjectUtils::UpdateScope scope) const {
    return std::any_of(m_Sets.begin(), m_Sets.end(),
                       [name, scope](const MarkersSetPtr& set) { return set->Follows(name, scope); });
}

MarkerPtr AggregateMarkersSet::Resolve(std::string_view name) const {
    // Only the members that can mark the name are asked, in the same order.
    std::vector<MarkerPtr> members;
    for (const MarkersSetPtr& set : m_Sets) {
        if (MarkerPtr marker = set->Resolve(name)) {
            members.push_back(std::move(marker));
        }
    }
    if (members.size() <= 1) {
        return members.empty() ? nullptr : std::move(members.front());
    }
    return MakeMarker([members = std::move(members)] {
        return std::any_of(members.begin(), members.end(),
                           [](const MarkerPtr& marker) { return marker->IsOn(); });
    });
}

}  // namespace Markers
