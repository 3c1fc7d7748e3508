#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/character/profile/CharacterInfoProvider.h"
#include "values/RangeArray.h"

namespace GameView {

// How little life is left: 0 with plenty of years (or an immortal character), higher with fewer.
class LifeTimeAlert {
public:
    LifeTimeAlert(std::shared_ptr<const CharacterInfoProvider> infoProvider,
                  const std::vector<std::uint32_t>& levels);

    std::uint32_t CurrentLevel() const { return m_CurrentLevel; }
    // Evaluates again; true when the level rose.
    bool Update();

private:
    std::uint32_t Evaluate() const;

    std::shared_ptr<const CharacterInfoProvider> m_InfoProvider;
    ProjectUtils::RangeArray<std::uint32_t> m_Levels;
    std::uint32_t m_LevelsCount = 0;
    std::uint32_t m_CurrentLevel = 0;
};

}  // namespace GameView
