/*
 * Turns the current age into a look through a table of steps supplied by the creator.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/welfare/LifeTime.h"
#include "ui/character/portrait/Portrait.h"
#include "values/RangeDictionary.h"

namespace CharacterViewIntegration {

// Age in years to an age look.
using AgeTable = ProjectUtils::RangeDictionary<std::uint32_t, CharacterView::Age>;

class CharacterAgeProvider {
public:
    CharacterAgeProvider(std::shared_ptr<const GameCore::LifeTime> lifeTime, AgeTable table);
    CharacterView::Age Get() const;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    // With the steps of DefaultSettings, 20 years give Young, 40 Mature and 60 Old.
    AgeTable m_Table;
};

}  // namespace CharacterViewIntegration
