#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/catalogue/BusinessConfig.h"
#include "values/CSVTable.h"

namespace BusinessSystem {

// Reads the table "Business" row by row; a row that does not read is left out.
class BusinessReader {
public:
    static constexpr std::string_view CooldownFormat = "hh\\:mm\\:ss";

    explicit BusinessReader(std::shared_ptr<const ProjectUtils::CSVTable> table);

    std::vector<BusinessConfig> Read();
    // Appends every readable row; true only when no row failed.
    bool Read(std::vector<BusinessConfig>& list);

    // "hh:mm:ss" exactly, hours 00 to 23: a countdown below one day.
    static std::optional<platform::TimeSpan> ReadCooldown(std::string_view text);

private:
    static std::optional<BusinessConfig> ReadRow(const ProjectUtils::CSVTable::Row& row);

    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
};

}  // namespace BusinessSystem
