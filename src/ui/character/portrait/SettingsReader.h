/*
 * Builds the mood and age tables; each call returns a new table that belongs to the caller.
 */
#pragma once

#include "ui/character/portrait/CharacterAgeProvider.h"
#include "ui/character/portrait/CharacterMoodProvider.h"

namespace CharacterViewIntegration {

class SettingsReader {
public:
    MoodTable GetCharacterMoodByHappinessTable() const;
    AgeTable GetCharacterAgeByYearsTable() const;
};

}  // namespace CharacterViewIntegration
