/*
 * Keeps the base income fixed at a pause and turns it, together with the measured pause and the
 * counter's rates, into the amount owed. The base stays until one of the Reset methods replaces or
 * clears it.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "economy/offline/OfflineIncomeCounter.h"
#include "util/time/TimeInPause.h"
#include "values/BigNumber.h"

namespace BusinessSystem {

// The income of the mega-managed businesses owed for the last absence.
class OfflineWork {
public:
    using Inject = di::Deps<OfflineIncomeCounter, ProjectUtils::TimeInPause>;
    OfflineWork(std::shared_ptr<const OfflineIncomeCounter> counter,
                std::shared_ptr<const ProjectUtils::TimeInPause> timeInPause);

    bool HasIncome() const;
    ProjectUtils::BigNumber GetIncome() const;
    platform::TimeSpan GetOfflineDuration() const;
    ProjectUtils::BigNumber GetBaseIncome() const { return m_BaseIncome; }
    void Reset() { m_BaseIncome = ProjectUtils::BigNumber(); }
    // Replaces the base instead of adding to it, so of two pauses only the later one's income is
    // owed.
    void Reset(ProjectUtils::BigNumber baseIncome) { m_BaseIncome = baseIncome; }

private:
    std::shared_ptr<const OfflineIncomeCounter> m_IncomeCounter;
    std::shared_ptr<const ProjectUtils::TimeInPause> m_TimeInPause;
    ProjectUtils::BigNumber m_BaseIncome;
};

}  // namespace BusinessSystem
