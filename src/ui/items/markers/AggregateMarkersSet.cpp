#include "ui/items/markers/AggregateMarkersSet.h"

#include <algorithm>
#include <utility>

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

}  // namespace Markers
