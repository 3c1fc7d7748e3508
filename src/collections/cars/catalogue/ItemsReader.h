#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "collections/cars/catalogue/Item.h"
#include "values/CSVTable.h"

namespace GameCollection {

// Reads the cars of a "CarsCollection" table in row order. A row needs a name, a "Cost" number
// and an unsigned "Tickets" count; "Upgrade" and "Stars" may be empty; "Cooldown" is a time span,
// empty for no wait. A row that fails any of these is left out.
class ItemsReader {
public:
    ItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> items, double sellCostMultiplier);

    std::vector<ItemPtr> Read();
    // Appends to result; false when a row was left out.
    bool Read(std::vector<ItemPtr>& result);

    std::optional<Item::Data> ReadItem(const ProjectUtils::CSVTable::Row& row) const;
    static Item::PropertyMap ReadProperties(const ProjectUtils::CSVTable::Row& row);
    // Every caption but "Name", "Cost", "Tickets" and "Upgrade".
    static bool IsPropertiesKey(std::string_view key);

private:
    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
    double m_SellCostMultiplier;
    bool m_AllItemsRead = true;
};

}  // namespace GameCollection
