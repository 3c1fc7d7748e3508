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

    bool IsMarked(std::string_view name) const override { return m_Goals && m_Goals->IsMarked(name); }

private:
    std::shared_ptr<const GameView::IGoalsMarkersInfo> m_Goals;
};

}  // namespace Markers
