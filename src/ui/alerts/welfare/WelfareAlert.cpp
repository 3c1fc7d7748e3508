/*
 * Grades a welfare value into a warning level through a range table filled once, at construction.
 */
#include "ui/alerts/welfare/WelfareAlert.h"

#include <cstddef>

#include "values/Assert.h"

namespace GameView {

void WelfareAlert::FillLevels(ProjectUtils::RangeDictionary<double, std::uint32_t>& levels,
                              std::span<const double> thresholds) {
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        levels.Add(thresholds[i], static_cast<std::uint32_t>(i));
    }
}

WelfareAlert::WelfareAlert(std::shared_ptr<const GameCore::Welfare> welfare,
                           std::span<const double> thresholds)
    : m_Welfare(std::move(welfare)) {
    DebugUtils::Assert::IsTrue(m_Welfare != nullptr);
    DebugUtils::Assert::IsTrue(!thresholds.empty());
    FillLevels(m_Levels, thresholds);
    // Catches values below the last threshold: three thresholds occupy levels 0 to 2, so this
    // entry gets 3.
    m_Levels.Add(0.0, static_cast<std::uint32_t>(thresholds.size()));
    m_CurrentLevel = Evaluate();
}

std::uint32_t WelfareAlert::Evaluate() const {
    return m_Welfare ? m_Levels.Get(m_Welfare->Value()) : 0;
}

// Going from 1 to 2 returns true; staying at 2 or dropping to 1 returns false, though the new
// level is stored either way.
bool WelfareAlert::Update() {
    const std::uint32_t previous = m_CurrentLevel;
    m_CurrentLevel = Evaluate();
    return m_CurrentLevel > previous;
}

}  // namespace GameView
