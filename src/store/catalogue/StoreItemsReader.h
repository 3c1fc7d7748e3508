#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/catalogue/IRewardColumnReader.h"
#include "store/catalogue/Item.h"
#include "store/catalogue/ProductDefinition.h"
#include "store/catalogue/StoreItemDefinition.h"
#include "values/CSVTable.h"

namespace StoreItems {

// Reads a "Store" table into items and paid products. A row without a name, with a negative
// price or a reward cell its section's reader refuses is left out, and so is a bundle whose
// members cannot all be resolved or that names no store id: a bundle is always paid.
class StoreItemsReader {
public:
    StoreItemsReader(std::vector<std::shared_ptr<IRewardColumnReader>> readers, std::string applicationID,
                     bool defaultIsNonConsumable);

    // True when nothing was left out.
    bool Read(const ProjectUtils::CSVTable& table);
    std::vector<ItemPtr> GetItems() const;
    std::vector<StoreItemsIntegration::ProductDefinition> GetProducts() const;
    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        StoreItemDefinition Definition;
        ItemPtr Item;
        std::optional<StoreItemsIntegration::ProductDefinition> Product;
        bool Built = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    std::optional<StoreItemDefinition> ReadRow(const ProjectUtils::CSVTable::Row& row) const;
    void Build(Entry& entry);

    std::unordered_map<std::string, std::shared_ptr<IRewardColumnReader>> m_Readers;
    std::string m_ApplicationID;
    bool m_DefaultIsNonConsumable;

    std::string m_Section;
    std::shared_ptr<IRewardColumnReader> m_Reader;
    std::vector<EntryPtr> m_Entries;
    std::unordered_map<std::string, EntryPtr> m_Index;
};

}  // namespace StoreItems
