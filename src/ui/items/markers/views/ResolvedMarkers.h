#pragma once

#include <span>
#include <string>

#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// A view's names as handles of its set, resolved on the first ask and again only for another set
// or after Forget; a view asks them on every post, and on a post (of the scopes given) what that
// post cannot change keeps its last answer. The view asks after every post that reaches it.
class ResolvedMarkers {
public:
    // Off without a set. The names must be the ones of the last ask unless Forget came between.
    bool IsAnyOn(const MarkersSetPtr& set, std::span<const std::string> names,
                 ProjectUtils::PostScopes post = ProjectUtils::PostScopes::Anything());
    // One name, compared with the last one asked.
    bool IsOn(const MarkersSetPtr& set, const std::string& name,
              ProjectUtils::PostScopes post = ProjectUtils::PostScopes::Anything());
    // The names changed.
    void Forget() { m_Set = nullptr; }

private:
    // Held, so that the handles stay valid while they are kept.
    MarkersSetPtr m_Set;
    std::string m_Name;
    MarkerMembers m_Markers;
};

}  // namespace Markers
