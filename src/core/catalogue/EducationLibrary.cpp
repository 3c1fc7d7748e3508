/*
 * Indexes the courses by name, which the key function copies out of each record.
 */
#include "core/catalogue/EducationLibrary.h"

#include <vector>

#include "core/catalogue/EducationItem.h"

namespace CoreItems {

EducationLibrary::EducationLibrary(const std::vector<EducationItemPtr>& items)
    : m_Impl(items, [](const EducationItemPtr& item) { return item->Name; }) {}

}  // namespace CoreItems
