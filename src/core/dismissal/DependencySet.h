#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IDependencySet.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"

namespace GameCore {

// The levels each held job needs in other categories, one entry per job name in the order the
// jobs were taken. A dependency is met while the main inventory's level in its category is at
// least the dependency's level.
class DependencySet final : public IDependencySet {
public:
    struct Entry {
        std::string Name;
        std::vector<Dependency> Dependencies;
    };

    using Inject = di::Deps<Inventory>;
    using Interfaces = di::Types<IDependencySet>;

    explicit DependencySet(std::shared_ptr<const Inventory> inventory);

    // A name already present keeps its first entry.
    void Add(std::string_view itemName, const std::vector<Dependency>& dependencies) override;
    void Remove(std::string_view itemName) override;
    void Clear() override;

    bool HasMissingDependencies() const;
    // The categories of the unmet dependencies, each once, in the order first met.
    std::vector<std::string> GetMissingDependencies() const;
    // One dependency per category with an unmet one: the greatest unmet level over all entries.
    std::vector<Dependency> GetMissingDependenciesAndLevels() const;
    // The greatest level an entry asks of the category (each entry by its first dependency on
    // it); 0 when none does.
    std::uint32_t GetRequiredLevel(std::string_view category) const;

    const std::vector<Entry>& GetItems() const { return m_Items; }

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::vector<Entry> m_Items;
    // The last answer of HasMissingDependencies and the inventory revision it was read at; the
    // warnings and the dismissal ask it every day and month.
    mutable std::optional<std::uint64_t> m_SeenRevision;
    mutable bool m_HasMissing = false;
};

}  // namespace GameCore
