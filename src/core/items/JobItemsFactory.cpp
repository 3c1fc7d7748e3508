/*
 * Turns a job name into a new JobItem by looking up the record in the library and pairing it with
 * the factory's category. The set of dependency categories is built once in the constructor and
 * then shared by the items, so making an item copies no set.
 */
#include "core/items/JobItemsFactory.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/IItem.h"
#include "core/items/JobItem.h"
#include "values/Assert.h"

namespace GameCore {

JobItemsFactory::JobItemsFactory(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                                 std::vector<std::string> dependencyCategories)
    : m_Library(std::move(library)),
      m_Category(std::move(category)),
      m_DependencyCategories(std::make_shared<const std::set<std::string>>(dependencyCategories.begin(),
                                                                           dependencyCategories.end())) {
    DebugUtils::Assert::IsNotNull(m_Library.get());
    DebugUtils::Assert::IsNotEmpty(m_Category);
}

ItemPtr JobItemsFactory::Create(std::string_view name) const {
    CoreItems::JobItemPtr record = m_Library->GetItem(name);
    // Without a record the result is null, which callers must test for before use.
    return record ? std::make_shared<JobItem>(std::move(record), m_Category, m_DependencyCategories)
                  : nullptr;
}

}  // namespace GameCore
