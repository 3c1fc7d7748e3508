#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CatalogueItems.h"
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
};

// Readers of the three catalogue tables. Read() gives every record in row order; Read(list)
// appends them and tells whether every row produced a record (a download is refused
// otherwise). A rejected row is skipped and changes nothing carried to the next row. Each run
// starts from a clean carried state.

class InventoryItemsReader {
public:
    explicit InventoryItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);
    std::vector<InventoryItemPtr> Read() const;
    bool Read(std::vector<InventoryItemPtr>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
    std::vector<std::string> m_RequirementColumns;
};

class EducationItemsReader {
public:
    explicit EducationItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);
    std::vector<EducationItemPtr> Read() const;
    bool Read(std::vector<EducationItemPtr>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
};

// Jobs in row order, which is the career order.
class JobItemsReader {
public:
    explicit JobItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);
    std::vector<JobItemPtr> Read() const;
    bool Read(std::vector<JobItemPtr>& list) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
};

}  // namespace CoreItems
