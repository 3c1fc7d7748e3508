#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/Requirement.h"
#include "values/CSVTable.h"

namespace CoreItems {

// The column captions the catalogue readers know. Any other caption of a table is one of its
// requirement columns.
class Keys {
public:
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view Section = "Section";
    static constexpr std::string_view Category = "Category";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Duration = "Duration";
    static constexpr std::string_view CostPerMonth = "CostPerMonth";
    static constexpr std::string_view Cost = "Cost";
    static constexpr std::string_view Requirement = "Requirement";
    static constexpr std::string_view Investment = "Investment";
    static constexpr std::string_view Income = "Income";
    static constexpr std::string_view Experience = "Experience";
    static constexpr std::string_view Collection = "Collection";
    static constexpr std::string_view Stars = "Stars";

    static const std::vector<std::string_view>& All();
    static bool IsKnown(std::string_view caption);
    // The header's captions outside All() and not empty, in header order.
    static std::vector<std::string> GetUnknownKeys(const ProjectUtils::CSVTable::Header& header);
    // The number in the row's column, 0 when the cell is empty or not a number.
    static std::uint32_t ReadOptional(const ProjectUtils::CSVTable::Row& row, std::string_view caption);
};

}  // namespace CoreItems
