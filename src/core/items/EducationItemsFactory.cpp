/*
 * Looks a course up by name in the shared library and wraps its record in a new item that carries
 * the factory's category.
 */
#include "core/items/EducationItemsFactory.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/items/EducationItem.h"
#include "core/items/IItem.h"
#include "values/Assert.h"

namespace GameCore {

EducationItemsFactory::EducationItemsFactory(std::shared_ptr<const CoreItems::EducationLibrary> library,
                                             std::string category)
    : m_Library(std::move(library)), m_Category(std::move(category)) {
    // The checks read the members, because the parameters have been moved from.
    DebugUtils::Assert::IsNotNull(m_Library.get());
    DebugUtils::Assert::IsNotEmpty(m_Category);
}

ItemPtr EducationItemsFactory::Create(std::string_view name) const {
    CoreItems::EducationItemPtr record = m_Library->GetItem(name);
    // The test runs before the move, and an unknown name gives null.
    return record ? std::make_shared<EducationItem>(std::move(record), m_Category) : nullptr;
}

}  // namespace GameCore
