#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/Requirement.h"

namespace CoreItems {

// An immutable ordered list of requirements; names compare exactly (case-sensitive).
class RequirementsSet {
public:
    RequirementsSet();
    RequirementsSet(std::string name, std::uint32_t value);
    RequirementsSet(std::vector<Requirement> entries);
    RequirementsSet(std::initializer_list<Requirement> entries);

    // The value of the first entry with the name, 0 when none.
    std::uint32_t GetRequiredValue(std::string_view name) const;
    bool IsRequired(std::string_view name) const;
    // The first entry with the name, or null.
    const Requirement* GetRequirement(std::string_view name) const;

    std::size_t Count() const { return m_Entries->size(); }
    bool Empty() const { return m_Entries->empty(); }
    const std::vector<Requirement>& Entries() const { return *m_Entries; }
    auto begin() const { return m_Entries->begin(); }
    auto end() const { return m_Entries->end(); }

    friend bool operator==(const RequirementsSet& a, const RequirementsSet& b) {
        return *a.m_Entries == *b.m_Entries;
    }

private:
    // Shared: copies of a record's set cost nothing.
    std::shared_ptr<const std::vector<Requirement>> m_Entries;
};

}  // namespace CoreItems
