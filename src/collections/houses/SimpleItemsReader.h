#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/culture/Culture.h"
#include "values/BigNumber.h"
#include "values/CSVTable.h"

namespace GameCollection {

// One row of "HouseCollection".
struct HouseItemData {
    std::string Name;
    ProjectUtils::BigNumber Cost;
    platform::TimeSpan Cooldown = platform::TimeSpan::zero();
    std::uint32_t Stars = 0;
};

// Reads the houses of a "HouseCollection" table in row order. A row needs a name, a "Cost" number
// of at least 0 and a "Cooldown" time span; a row that lacks any of them is left out with a log
// line. The table has no stars: every house carries the same count.
class SimpleItemsReader {
public:
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view Cost = "Cost";
    static constexpr std::string_view Cooldown = "Cooldown";

    SimpleItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> items, std::uint32_t starsForHouse);

    std::vector<HouseItemData> Read() const;
    // Appends to result; false when a row was left out.
    bool Read(std::vector<HouseItemData>& result) const;
    std::optional<HouseItemData> ReadItem(const ProjectUtils::CSVTable::Row& row) const;

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
    std::uint32_t m_StarsForHouse;
};

}  // namespace GameCollection
