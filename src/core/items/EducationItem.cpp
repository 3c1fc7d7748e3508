/*
 * Builds a course item over a shared catalogue record and makes the finished item that follows it.
 */
#include "core/items/EducationItem.h"

#include <memory>
#include <string>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "core/items/CompletedEducationItem.h"
#include "core/items/IItem.h"
#include "values/Assert.h"

namespace GameCore {

EducationItem::EducationItem(CoreItems::EducationItemPtr item, std::string category)
    : m_Item(std::move(item)), m_Category(std::move(category)) {
    DebugUtils::Assert::IsNotNull(m_Item.get());
}

// Each call makes a new object; m_Item is copied, so course and successor share one record.
ItemPtr EducationItem::GetCompletedItem() const {
    return std::make_shared<CompletedEducationItem>(m_Item, m_Category);
}

}  // namespace GameCore
