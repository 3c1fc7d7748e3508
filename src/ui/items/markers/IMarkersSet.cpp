/*
 * Supplies the default way to resolve a name and the upkeep of several members' last answers, so
 * that a post asks again only where an answer may have changed.
 */
#include "ui/items/markers/IMarkersSet.h"

#include <string>

namespace Markers {

MarkerPtr IMarkersSet::Resolve(std::string_view name) const {
    // The name is copied because the caller's characters may be gone when the marker is asked; the
    // set is held by bare pointer and must outlive the marker.
    return MakeMarker([this, name = std::string(name)] { return IsMarked(name); });
}

void MarkerMembers::Add(const IMarkersSet& set, std::string_view name) {
    // What the set follows for this name is read once, here, and not asked again on later posts.
    if (MarkerPtr marker = set.Resolve(name)) {
        m_Members.push_back(Member{AskedMarker(std::move(marker)),
                                   set.Follows(name, ProjectUtils::UpdateScope::Experience),
                                   set.Follows(name, ProjectUtils::UpdateScope::Coins)});
    }
}

bool MarkerMembers::IsAnyOnAfter(ProjectUtils::PostScopes post) const {
    bool any = false;
    for (const Member& member : m_Members) {
        // Say A is on and B comes after it: B misses this post, so its answer is dropped. If A
        // turns off on a later post, B is asked whole.
        if (any) {
            member.Marker.Skip();
            member.Known = false;
            continue;
        }
        if (!member.Known || post.Reaches(member.FollowsExperience, member.FollowsCoins)) {
            member.On = member.Marker.Ask(post);
            member.Known = true;
        }
        any = member.On;
    }
    return any;
}

}  // namespace Markers
