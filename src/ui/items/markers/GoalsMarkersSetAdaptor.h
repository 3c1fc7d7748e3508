#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "shell/navigation/IGoalsMarkersInfo.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// One goals marker as a member of the aggregate set.
class GoalsMarkersSetAdaptor final : public IMarkersSet {
public:
    explicit GoalsMarkersSetAdaptor(std::shared_ptr<const GameView::IGoalsMarkersInfo> goals)
        : m_Goals(std::move(goals)) {}

    // Only its own name: without this every badge would ask the goals on every post.
    bool IsMarked(std::string_view name) const override { return IsOwn(name) && m_Goals->IsMarked(name); }
    MarkerPtr Resolve(std::string_view name) const override;
    // A goal may count the coins held, so its name follows every post; no other name does.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything || IsOwn(name);
    }

private:
    class Marker;
    bool IsOwn(std::string_view name) const { return m_Goals && name == m_Goals->MarkerName(); }
    std::shared_ptr<const GameView::IGoalsMarkersInfo> m_Goals;
};

// One badge's ask of the goals, keeping what it learnt between posts.
class GoalsMarkersSetAdaptor::Marker final : public IMarker {
public:
    explicit Marker(std::shared_ptr<const GameView::IGoalsMarkersInfo> goals) : m_Goals(std::move(goals)) {}
    bool IsOn() const override { return IsOnAfter(ProjectUtils::PostScopes::Anything()); }
    bool IsOnAfter(ProjectUtils::PostScopes post) const override { return m_Goals->IsMarkedAfter(post, m_Kept); }

private:
    std::shared_ptr<const GameView::IGoalsMarkersInfo> m_Goals;
    mutable GameView::IGoalsMarkersInfo::Kept m_Kept;
};

inline MarkerPtr GoalsMarkersSetAdaptor::Resolve(std::string_view name) const {
    return IsOwn(name) ? std::make_shared<Marker>(m_Goals) : nullptr;
}

}  // namespace Markers
