/*
 * Reads the age on each call and looks it up in the table, keeping no result. The life time must
 * not be null.
 */
#include "ui/character/portrait/CharacterAgeProvider.h"

#include <utility>

namespace CharacterViewIntegration {

CharacterAgeProvider::CharacterAgeProvider(std::shared_ptr<const GameCore::LifeTime> lifeTime, AgeTable table)
    : m_LifeTime(std::move(lifeTime)), m_Table(std::move(table)) {}

CharacterView::Age CharacterAgeProvider::Get() const {
    return m_Table.Get(m_LifeTime->Age());
}

}  // namespace CharacterViewIntegration
