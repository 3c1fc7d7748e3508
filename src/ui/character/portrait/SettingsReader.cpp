/*
 * Copies the built-in default settings into the tables that the mood and age providers are built
 * with.
 */
#include "ui/character/portrait/SettingsReader.h"

#include "ui/character/portrait/DefaultSettings.h"

namespace CharacterViewIntegration {

MoodTable SettingsReader::GetCharacterMoodByHappinessTable() const {
    MoodTable table;
    // Rows go in as DefaultSettings lists them; nothing is sorted or checked here, so their order
    // matters there.
    for (const auto& [happiness, mood] : DefaultSettings::CharacterMoodByHappiness) {
        table.Add(happiness, mood);
    }
    return table;
}

AgeTable SettingsReader::GetCharacterAgeByYearsTable() const {
    AgeTable table;
    for (const auto& [years, age] : DefaultSettings::CharacterAgeByYears) {
        table.Add(years, age);
    }
    return table;
}

}  // namespace CharacterViewIntegration
