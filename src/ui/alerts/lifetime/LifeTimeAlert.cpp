/*
 * Maps the years left to a level through a range of bounds and keeps the last result, so that
 * Update can tell a rise from a fall.
 */
#include "ui/alerts/lifetime/LifeTimeAlert.h"

#include "ui/alerts/balance/BalanceAlert.h"
#include "ui/character/profile/CharacterInfo.h"
#include "values/Assert.h"

namespace GameView {

LifeTimeAlert::LifeTimeAlert(std::shared_ptr<const CharacterInfoProvider> infoProvider,
                             const std::vector<std::uint32_t>& levels)
    : m_InfoProvider(std::move(infoProvider)), m_LevelsCount(static_cast<std::uint32_t>(levels.size())) {
    DebugUtils::Assert::IsNotNull(m_InfoProvider);
    DebugUtils::Assert::IsTrue(!levels.empty());
    for (const std::uint32_t bound : levels) {
        m_Levels.AddBound(bound);
    }
    // Must come after the bounds are added. With bounds 10 and 1, a character with 5 years left
    // starts at level 1.
    m_CurrentLevel = Evaluate();
}

std::uint32_t LifeTimeAlert::Evaluate() const {
    const std::uint32_t yearsLeft = m_InfoProvider->GetYearsLeft();
    if (yearsLeft == CharacterInfo::ImmortalYearsLeft || m_Levels.BoundsCount() == 0) {
        return 0;
    }
    return LevelOf(m_Levels, yearsLeft);
}

bool LifeTimeAlert::Update() {
    const std::uint32_t level = Evaluate();
    // Compared before the old level is overwritten. A fall returns false but is stored, so
    // climbing back later counts as a rise.
    const bool rose = level > m_CurrentLevel;
    m_CurrentLevel = level;
    return rose;
}

}  // namespace GameView
