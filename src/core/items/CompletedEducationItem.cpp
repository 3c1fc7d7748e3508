/*
 * Takes over the course pointer and the category name, and asserts that there is a course.
 */
#include "core/items/CompletedEducationItem.h"

#include <string>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "values/Assert.h"

namespace GameCore {

CompletedEducationItem::CompletedEducationItem(CoreItems::EducationItemPtr item, std::string category)
    : m_Item(std::move(item)), m_Category(std::move(category)) {
    // Tests the member because the parameter has already been moved from.
    DebugUtils::Assert::IsNotNull(m_Item.get());
}

}  // namespace GameCore
