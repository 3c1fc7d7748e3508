#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/welfare/catalogue/Effect.h"
#include "collections/welfare/catalogue/Item.h"
#include "values/CSVTable.h"

namespace WelfareItems {

// Reads the services of a "Welfare" table. A row with a name and every cell readable starts a
// service; a row without a name adds an (age, effect) point to the service above it; any other
// row is dropped. Section and category cells left empty repeat the service above.
class ItemsReader {
public:
    explicit ItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> table);

    std::vector<ItemPtr> Read();
    // Fills the list; false when a row was dropped.
    bool Read(std::vector<ItemPtr>& items);

private:
    bool ReadItem(const ProjectUtils::CSVTable::Row& row, std::vector<ItemPtr>& items);
    bool ReadEffect(const ProjectUtils::CSVTable::Row& row);

    std::shared_ptr<const ProjectUtils::CSVTable> m_Table;
    std::shared_ptr<Effect> m_CurrentEffect;
    std::optional<std::string> m_CurrentCategory;
    std::optional<std::string> m_CurrentSection;
    bool m_AllItemsRead = true;
};

}  // namespace WelfareItems
