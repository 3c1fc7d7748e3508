/*
 * Keeps the needs of each named entry and compares them with the inventory on request. The
 * yes-or-no answer is cached against the inventory's revision, and each method that changes the
 * entries drops that cache. The lists of missing needs and the required level are worked out anew
 * at every call.
 */
#include "core/dismissal/DependencySet.h"

#include <algorithm>

#include "values/Assert.h"

namespace GameCore {

DependencySet::DependencySet(std::shared_ptr<const Inventory> inventory) : m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

void DependencySet::Add(std::string_view itemName, const std::vector<Dependency>& dependencies) {
    const auto found = std::find_if(m_Items.begin(), m_Items.end(),
                                    [&](const Entry& entry) { return entry.Name == itemName; });
    if (found == m_Items.end()) {
        m_Items.push_back(Entry{std::string(itemName), dependencies});
        // The inventory's revision does not move when an entry is added, so without this reset the
        // old answer would stay in use.
        m_SeenRevision.reset();
    }
}

void DependencySet::Remove(std::string_view itemName) {
    std::erase_if(m_Items, [&](const Entry& entry) { return entry.Name == itemName; });
    m_SeenRevision.reset();
}

void DependencySet::Clear() {
    m_Items.clear();
    m_SeenRevision.reset();
}

bool DependencySet::HasMissingDependencies() const {
    const std::uint64_t revision = m_Inventory->GetRevision();
    // An empty m_SeenRevision differs from every revision, so a reset forces a new scan. The cache
    // relies on the revision changing whenever an item change can alter the result.
    if (m_SeenRevision != revision) {
        // With no entries any_of gives false: nothing is missing.
        m_HasMissing = std::any_of(m_Items.begin(), m_Items.end(), [&](const Entry& entry) {
            return !m_Inventory->IsFullFilled(entry.Dependencies);
        });
        m_SeenRevision = revision;
    }
    return m_HasMissing;
}

std::vector<std::string> DependencySet::GetMissingDependencies() const {
    std::vector<std::string> categories;
    for (const Dependency& missing : GetMissingDependenciesAndLevels()) {
        categories.push_back(missing.Category);
    }
    return categories;
}

std::vector<Dependency> DependencySet::GetMissingDependenciesAndLevels() const {
    std::vector<Dependency> missing;
    for (const Entry& entry : m_Items) {
        for (const Dependency& dependency : entry.Dependencies) {
            if (m_Inventory->IsFullFilled(dependency)) {
                continue;
            }
            // One line per category: unmet needs of 3 and 2 in the same category merge into 3, at
            // the place where the first was found.
            const auto known = std::find_if(missing.begin(), missing.end(), [&](const Dependency& other) {
                return other.Category == dependency.Category;
            });
            if (known == missing.end()) {
                missing.push_back(dependency);
            } else {
                known->Level = std::max(known->Level, dependency.Level);
            }
        }
    }
    return missing;
}

// Does not look at the inventory, so needs already met count too.
std::uint32_t DependencySet::GetRequiredLevel(std::string_view category) const {
    std::uint32_t level = 0;
    for (const Entry& entry : m_Items) {
        const auto first =
            std::find_if(entry.Dependencies.begin(), entry.Dependencies.end(),
                         [&](const Dependency& dependency) { return dependency.Category == category; });
        if (first != entry.Dependencies.end()) {
            level = std::max(level, first->Level);
        }
    }
    return level;
}

}  // namespace GameCore
