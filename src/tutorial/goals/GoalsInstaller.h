#pragma once

#include <memory>
#include <string>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "meta/scene/ILaunchGoal.h"
#include "tutorial/goals/Goals.h"

namespace GoalsSystem {

// The goals' catalogue, list, selector, completion handlers, record and the reporters that count
// the events of the businesses, the jobs, the slot machine and the bank.
class GoalsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// A goal the rocket's launch waits for: done once its task is, whether or not its reward was taken.
class GoalLaunchGoal final : public Meta::UI::ILaunchGoal {
public:
    explicit GoalLaunchGoal(std::shared_ptr<const Goal> goal);
    const std::string& Name() const override { return m_Goal->Name(); }
    bool IsCompleted() const override { return m_Goal->IsCompleted() || m_Goal->HasReward(); }

private:
    std::shared_ptr<const Goal> m_Goal;
};

}  // namespace GoalsSystem
