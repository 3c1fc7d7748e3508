/*
 * Joins several marker sets into one that marks a name when any of them does. Direct questions
 * walk the sets in the order added and stop at the first yes. Resolve asks each set once and
 * leaves a marker that works only with the members that answered.
 */
#include "ui/items/markers/AggregateMarkersSet.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Markers {

namespace {

// Owns the resolved members but not the sets they came from, so those sets must outlive it.
class MembersMarker final : public IMarker {
public:
    explicit MembersMarker(MarkerMembers members) : m_Members(std::move(members)) {}
    bool IsOn() const override { return m_Members.IsAnyOnAfter(ProjectUtils::PostScopes::Anything()); }
    bool IsOnAfter(ProjectUtils::PostScopes post) const override { return m_Members.IsAnyOnAfter(post); }

private:
    MarkerMembers m_Members;
};

}  // namespace

void AggregateMarkersSet::Add(MarkersSetPtr set) {
    // Null sets are dropped here, which lets the loops below dereference without a check.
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
    // Only the members that can mark the name are asked, in the same order; on a narrow post only
    // those it can change.
    MarkerMembers members;
    // A set added after this call does not reach markers already resolved.
    for (const MarkersSetPtr& set : m_Sets) {
        members.Add(*set, name);
    }
    // A single member needs no wrapper and is returned itself; no members give null.
    if (members.Size() <= 1) {
        return members.First();
    }
    return std::make_shared<MembersMarker>(std::move(members));
}

}  // namespace Markers
