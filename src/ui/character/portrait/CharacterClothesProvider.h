#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "di/Deps.h"

namespace CharacterViewIntegration {

// The first held clothes item, or empty.
class CharacterClothesProvider {
public:
    static constexpr std::string_view Category = ItemsDefinition::ItemsCategory::Clothes;

    using Inject = di::Deps<GameCore::Inventory>;
    explicit CharacterClothesProvider(std::shared_ptr<const GameCore::Inventory> inventory);
    std::string Get() const;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    // Asked on every post: the answer is kept while what is held stays the same.
    mutable std::optional<std::uint64_t> m_Revision;
    mutable std::string m_Name;
};

}  // namespace CharacterViewIntegration
