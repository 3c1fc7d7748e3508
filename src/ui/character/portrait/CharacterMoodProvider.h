/*
 * Turns the current happiness into a mood through a table of steps supplied by the creator.
 */
#pragma once

#include <memory>

#include "core/welfare/Welfare.h"
#include "ui/character/portrait/Portrait.h"
#include "values/RangeDictionary.h"

namespace CharacterViewIntegration {

// Happiness 0..100 to a mood.
using MoodTable = ProjectUtils::RangeDictionary<double, CharacterView::Mood>;

class CharacterMoodProvider {
public:
    CharacterMoodProvider(std::shared_ptr<const GameCore::Welfare> happiness, MoodTable table);
    CharacterView::Mood Get() const;

private:
    std::shared_ptr<const GameCore::Welfare> m_Happiness;
    // With the steps of DefaultSettings, 20 gives Sad, 65 Neutral and 90 Happy.
    MoodTable m_Table;
};

}  // namespace CharacterViewIntegration
