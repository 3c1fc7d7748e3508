/*
 * A plain inventory item for tests that reports just the name, category and level it was built
 * with, with no other game data behind it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"

namespace GameView::Testing {

// An item the character holds, of a category and a level.
class HeldItem final : public GameCore::IInventoryItem {
public:
    // The strings are moved into the item, so the references its getters return stay valid as long
    // as it lives.
    HeldItem(std::string name, std::string category, std::uint32_t level = 1)
        : m_Name(std::move(name)), m_Category(std::move(category)), m_Level(level) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Level; }

private:
    std::string m_Name;
    std::string m_Category;
    std::uint32_t m_Level;
};

}  // namespace GameView::Testing
