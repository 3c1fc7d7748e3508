#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/BalanceLoader.h"
#include "store/catalogue/Item.h"
#include "store/catalogue/ProductDefinition.h"
#include "store/catalogue/StoreItemsReader.h"

namespace StoreItems {

// Reads the catalogue once, on the first Load. It keeps what it read, so a later check of a
// download on the same reader leaves the catalogue as it is.
class StoreItemsLoader {
public:
    StoreItemsLoader(std::shared_ptr<StoreItemsReader> reader,
                     std::shared_ptr<const ProjectUtils::BalanceLoader> loader, std::string fileName);

    void Load();
    const std::vector<ItemPtr>& GetItems() const { return m_Items; }
    const std::vector<StoreItemsIntegration::ProductDefinition>& GetProducts() const { return m_Products; }

private:
    std::shared_ptr<StoreItemsReader> m_Reader;
    std::shared_ptr<const ProjectUtils::BalanceLoader> m_Loader;
    std::string m_FileName;
    bool m_Loaded = false;
    std::vector<ItemPtr> m_Items;
    std::vector<StoreItemsIntegration::ProductDefinition> m_Products;
};

}  // namespace StoreItems
