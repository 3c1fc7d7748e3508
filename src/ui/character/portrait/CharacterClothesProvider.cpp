/*
 * Looks up the clothes item only when the inventory's revision differs from the one last seen, and
 * otherwise returns the kept name.
 */
#include "ui/character/portrait/CharacterClothesProvider.h"

#include <utility>

namespace CharacterViewIntegration {

CharacterClothesProvider::CharacterClothesProvider(std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Inventory(std::move(inventory)) {}

std::string CharacterClothesProvider::Get() const {
    const std::uint64_t revision = m_Inventory->GetRevision();
    // An empty m_Revision equals no number, so the first call does the lookup even at revision 0.
    if (m_Revision != revision) {
        GameCore::InventoryItemPtr item = m_Inventory->GetItemInCategory(Category);
        m_Name = item ? std::string(item->Name()) : std::string();
        m_Revision = revision;
    }
    return m_Name;
}

}  // namespace CharacterViewIntegration
