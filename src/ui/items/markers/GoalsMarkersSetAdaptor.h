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
    MarkerPtr Resolve(std::string_view name) const override {
        return IsOwn(name) ? IMarkersSet::Resolve(name) : nullptr;
    }
    // A goal may count the coins held, so its name follows every post; no other name does.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything || IsOwn(name);
    }

private:
    bool IsOwn(std::string_view name) const { return m_Goals && name == m_Goals->MarkerName(); }
    std::shared_ptr<const GameView::IGoalsMarkersInfo> m_Goals;
};

}  // namespace Markers
