/*
 * Grades the monthly change of life energy into a warning level, using a range table plus a
 * special case below its lowest bound. The constructor evaluates once, so the first Update
 * compares against the state at construction.
 */
#include "ui/alerts/welfare/LifeTimeWelfareAlert.h"

#include <algorithm>

#include "ui/alerts/welfare/WelfareAlert.h"
#include "values/Assert.h"

namespace GameView {

LifeTimeWelfareAlert::LifeTimeWelfareAlert(std::shared_ptr<const GameCore::WelfareDynamic> dynamic,
                                           std::span<const double> thresholds)
    : m_Dynamic(std::move(dynamic)) {
    DebugUtils::Assert::IsTrue(m_Dynamic != nullptr);
    DebugUtils::Assert::IsTrue(!thresholds.empty());
    WelfareAlert::FillLevels(m_Levels, thresholds);
    if (!thresholds.empty()) {
        // The lowest bound is searched for, not taken from the end, so bound and level stay
        // paired.
        const auto lowest = std::min_element(thresholds.begin(), thresholds.end());
        m_LowestBound = *lowest;
        m_TopLevel = static_cast<std::uint32_t>(lowest - thresholds.begin());
    }
    m_CurrentLevel = Evaluate();
}

std::uint32_t LifeTimeWelfareAlert::Evaluate() const {
    if (!m_Dynamic) {
        return 0;
    }
    const double perMonth = m_Dynamic->GetLifeTimePerMonthValue();
    // Below every bound the range lookup has nothing to stand on, yet this is the fastest drain.
    if (perMonth < m_LowestBound) {
        // With bounds {0, -1, -3}, a change of -7 gives level 2, just as -3 does.
        return m_TopLevel;
    }
    return m_Levels.Get(perMonth);
}

bool LifeTimeWelfareAlert::Update() {
    const std::uint32_t previous = m_CurrentLevel;
    m_CurrentLevel = Evaluate();
    return m_CurrentLevel > previous;
}

}  // namespace GameView
