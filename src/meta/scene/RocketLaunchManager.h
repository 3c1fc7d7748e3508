/*
 * Answers launch questions straight from the quest progress and the goals, storing no result, so
 * each call reflects their present state. The progress and every goal must be non-null, as they
 * are used without a check.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "meta/queries/QuestsProgressInfo.h"
#include "meta/scene/ILaunchGoal.h"

namespace Meta::UI {

// Whether the rocket may take off: every part bought, none cooling, every required goal reached.
class RocketLaunchManager {
public:
    RocketLaunchManager(std::shared_ptr<const MetaGame::QuestsProgressInfo> progress,
                        std::vector<std::shared_ptr<const ILaunchGoal>> goals)
        : m_Progress(std::move(progress)), m_Goals(std::move(goals)) {}

    bool IsRocketLaunchAvailable() const { return IsMetaCompleted() && AllGoalsCompleted(); }
    bool IsMetaCompleted() const { return m_Progress->IsAllQuestsCompleted() && !m_Progress->IsInCooldown(); }
    bool AllGoalsCompleted() const {
        // An empty goal list counts as completed, which leaves the decision to the quests alone.
        return std::all_of(m_Goals.begin(), m_Goals.end(),
                           [](const auto& goal) { return goal->IsCompleted(); });
    }
    int GetGoalsCount() const { return static_cast<int>(m_Goals.size()); }
    // Valid from 0 to GetGoalsCount() - 1; a negative index becomes a huge unsigned one, so at()
    // throws for it too.
    const ILaunchGoal& GetGoal(int index) const { return *m_Goals.at(static_cast<std::size_t>(index)); }
    bool IsGoalCompleted(int index) const { return GetGoal(index).IsCompleted(); }

private:
    std::shared_ptr<const MetaGame::QuestsProgressInfo> m_Progress;
    std::vector<std::shared_ptr<const ILaunchGoal>> m_Goals;
};

}  // namespace Meta::UI
