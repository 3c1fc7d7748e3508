#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// A view's names as handles of its set, resolved on the first ask and again only for another set
// or after Forget; a view asks them on every post.
class ResolvedMarkers {
public:
    // Off without a set. The names must be the ones of the last ask unless Forget came between.
    bool IsAnyOn(const MarkersSetPtr& set, std::span<const std::string> names);
    // One name, compared with the last one asked.
    bool IsOn(const MarkersSetPtr& set, const std::string& name);
    // The names changed.
    void Forget() { m_Set = nullptr; }

private:
    // Held, so that the handles stay valid while they are kept.
    MarkersSetPtr m_Set;
    std::string m_Name;
    std::vector<MarkerPtr> m_Markers;
};

}  // namespace Markers
