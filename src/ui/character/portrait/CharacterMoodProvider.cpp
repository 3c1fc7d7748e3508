/*
 * Reads the happiness value on each call and looks it up in the table, keeping no result. The
 * welfare object must not be null.
 */
#include "ui/character/portrait/CharacterMoodProvider.h"

#include <utility>

namespace CharacterViewIntegration {

CharacterMoodProvider::CharacterMoodProvider(std::shared_ptr<const GameCore::Welfare> happiness,
                                             MoodTable table)
    : m_Happiness(std::move(happiness)), m_Table(std::move(table)) {}

CharacterView::Mood CharacterMoodProvider::Get() const {
    return m_Table.Get(m_Happiness->Value());
}

}  // namespace CharacterViewIntegration
