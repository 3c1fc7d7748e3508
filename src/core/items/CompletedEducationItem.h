/*
 * Presents a finished course as an inventory item, reading name and level from the course it
 * holds.
 */
#pragma once

#include <string>

#include "core/catalogue/EducationItem.h"
#include "core/items/IInventoryItem.h"

namespace GameCore {

// A finished course: carries the course's level, costs nothing.
class CompletedEducationItem final : public IInventoryItem {
public:
    // The course must not be null: Name and Level dereference it without a check.
    CompletedEducationItem(CoreItems::EducationItemPtr item, std::string category);

    // Refers to the course's own string, not a copy.
    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Item->Level; }

private:
    CoreItems::EducationItemPtr m_Item;
    std::string m_Category;
};

}  // namespace GameCore
