#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// A view's names as handles of its set, resolved on the first ask and again only when the names
// or the set change; a view asks them on every post.
class ResolvedMarkers {
public:
    // Off without a set.
    bool IsAnyOn(const MarkersSetPtr& set, std::span<const std::string> names);

private:
    // Held, so that the handles stay valid while they are kept.
    MarkersSetPtr m_Set;
    std::vector<std::string> m_Names;
    std::vector<MarkerPtr> m_Markers;
};

}  // namespace Markers
