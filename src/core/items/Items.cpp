/*
 * Constructs the live items over shared catalogue records, checks that each record is present, and
 * holds the two methods that build something new: the finished course and a job's dependencies.
 */
#include "core/items/Items.h"

#include <utility>

#include "values/Assert.h"

namespace GameCore {

InventoryItem::InventoryItem(CoreItems::InventoryItemPtr item, double refoundMultiplier)
    : m_Item(std::move(item)), m_RefoundMultiplier(refoundMultiplier) {
    DebugUtils::Assert::IsNotNull(m_Item.get());
}

EducationItem::EducationItem(CoreItems::EducationItemPtr item, std::string category)
    : m_Item(std::move(item)), m_Category(std::move(category)) {
    DebugUtils::Assert::IsNotNull(m_Item.get());
}

// The successor has the course's name, so adding it to an Inventory replaces the course in its
// place.
ItemPtr EducationItem::GetCompletedItem() const {
    return std::make_shared<CompletedEducationItem>(m_Item, m_Category);
}

CompletedEducationItem::CompletedEducationItem(CoreItems::EducationItemPtr item, std::string category)
    : m_Item(std::move(item)), m_Category(std::move(category)) {
    DebugUtils::Assert::IsNotNull(m_Item.get());
}

JobItem::JobItem(CoreItems::JobItemPtr item, std::string category,
                 std::shared_ptr<const std::set<std::string>> dependencyCategories)
    : m_Item(std::move(item)),
      m_Category(std::move(category)),
      m_DependencyCategories(std::move(dependencyCategories)) {
    // The checks use the members, as the parameters are empty after the move.
    DebugUtils::Assert::IsNotNull(m_Item.get());
    DebugUtils::Assert::IsNotNull(m_DependencyCategories.get());
}

std::vector<Dependency> JobItem::GetDependencies() const {
    std::vector<Dependency> result;
    for (const CoreItems::Requirement& entry : m_Item->Requirements) {
        // Requirements whose names are not in the set are left out: with a set of just Education,
        // entries Education 2 and Food 1 give one dependency, Education at level 2.
        if (m_DependencyCategories && m_DependencyCategories->count(entry.Name) > 0) {
            result.push_back(Dependency{entry.Name, entry.Value});
        }
    }
    return result;
}

}  // namespace GameCore
