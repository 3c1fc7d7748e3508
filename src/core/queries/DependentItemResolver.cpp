/*
 * Finds the catalogue item that another item requires, optionally limited to some categories. The
 * constructors delegate down to the one that stores and checks the library, and the lookup then
 * tests each requirement against that library and the category filter.
 */
#include "core/queries/DependentItemResolver.h"

#include "core/catalogue/settings/Requirement.h"
#include "core/items/Dependency.h"
#include "values/Assert.h"

namespace GameCore {

DependentItemResolver::DependentItemResolver(std::shared_ptr<const GameItemsSettings::Library> library)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

// An empty name becomes an empty list, which the next constructor reads as no filter.
DependentItemResolver::DependentItemResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                                             const std::string& category)
    : DependentItemResolver(std::move(library), category.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{category}) {}

DependentItemResolver::DependentItemResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                                             const std::vector<std::string>& categories)
    : DependentItemResolver(std::move(library)) {
    // The filter stays unset for an empty list; a set holding nothing would reject every item
    // instead.
    if (!categories.empty()) {
        m_Categories.emplace(categories.begin(), categories.end());
    }
}

std::optional<DependentItemResolver::Requirement> DependentItemResolver::GetRequirement(
    const GameItemsSettings::Item& item) const {
    // Entry order matters, since the first match wins. Entries that name no catalogue item, such
    // as a category or "Age", are passed over.
    for (const GameItemsSettings::Requirement& entry : item.Requirements) {
        auto dependency = m_Library->GetItem(entry.Dependency);
        if (dependency && IsNeededDependentItem(*dependency)) {
            return Requirement{std::move(*dependency), entry.Value};
        }
    }
    return std::nullopt;
}

bool DependentItemResolver::IsNeededDependentItem(const GameItemsSettings::Item& item) const {
    return !m_Categories || m_Categories->contains(item.Category);
}

}  // namespace GameCore
