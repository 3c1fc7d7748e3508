/*
 * Wraps a catalogue job record as an inventory item and picks out of the record's requirements
 * those that name an item category, so they can be read as dependencies on other items.
 */
#include "core/items/JobItem.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "core/items/Dependency.h"
#include "values/Assert.h"

namespace GameCore {

JobItem::JobItem(CoreItems::JobItemPtr item, std::string category,
                 std::shared_ptr<const std::set<std::string>> dependencyCategories)
    : m_Item(std::move(item)),
      m_Category(std::move(category)),
      m_DependencyCategories(std::move(dependencyCategories)) {
    DebugUtils::Assert::IsNotNull(m_Item.get());
    DebugUtils::Assert::IsNotNull(m_DependencyCategories.get());
}

std::vector<Dependency> JobItem::GetDependencies() const {
    std::vector<Dependency> result;
    for (const CoreItems::Requirement& entry : m_Item->Requirements) {
        // A requirement whose name is not in the set is left out without notice, and a null set
        // gives an empty result.
        if (m_DependencyCategories && m_DependencyCategories->count(entry.Name) > 0) {
            result.push_back(Dependency{entry.Name, entry.Value});
        }
    }
    return result;
}

}  // namespace GameCore
