#include "ui/character/portrait/CharacterClothesProvider.h"

#include <utility>

namespace CharacterViewIntegration {

CharacterClothesProvider::CharacterClothesProvider(std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Inventory(std::move(inventory)) {}

std::string CharacterClothesProvider::Get() const {
    GameCore::InventoryItemPtr item = m_Inventory->GetItemInCategory(Category);
    return item ? std::string(item->Name()) : std::string();
}

}  // namespace CharacterViewIntegration
