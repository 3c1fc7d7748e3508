#include "core/catalogue/RequirementsSet.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Requirement.h"

namespace CoreItems {

namespace {

const std::shared_ptr<const std::vector<Requirement>>& EmptyEntries() {
    static const auto empty = std::make_shared<const std::vector<Requirement>>();
    return empty;
}

}  // namespace

RequirementsSet::RequirementsSet() : m_Entries(EmptyEntries()) {}

RequirementsSet::RequirementsSet(std::string name, std::uint32_t value)
    : m_Entries(std::make_shared<const std::vector<Requirement>>(
          std::vector<Requirement>{Requirement{std::move(name), value}})) {}

RequirementsSet::RequirementsSet(std::vector<Requirement> entries)
    : m_Entries(entries.empty() ? EmptyEntries()
                                : std::make_shared<const std::vector<Requirement>>(std::move(entries))) {}

RequirementsSet::RequirementsSet(std::initializer_list<Requirement> entries)
    : RequirementsSet(std::vector<Requirement>(entries)) {}

std::uint32_t RequirementsSet::GetRequiredValue(std::string_view name) const {
    const Requirement* entry = GetRequirement(name);
    return entry ? entry->Value : 0;
}

bool RequirementsSet::IsRequired(std::string_view name) const {
    return GetRequirement(name) != nullptr;
}

const Requirement* RequirementsSet::GetRequirement(std::string_view name) const {
    for (const Requirement& entry : *m_Entries) {
        if (entry.Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace CoreItems
