/*
 * Runs the reader over one named table at most once and keeps its own copy of the resulting items
 * and products.
 */
#include "store/catalogue/StoreItemsLoader.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

namespace StoreItems {

StoreItemsLoader::StoreItemsLoader(std::shared_ptr<StoreItemsReader> reader,
                                   std::shared_ptr<const ProjectUtils::BalanceLoader> loader,
                                   std::string fileName)
    : m_Reader(std::move(reader)), m_Loader(std::move(loader)), m_FileName(std::move(fileName)) {}

void StoreItemsLoader::Load() {
    if (m_Loaded) {
        return;
    }
    // Set before the table is fetched, so a missing table is not tried again and the lists stay
    // empty.
    m_Loaded = true;
    const std::shared_ptr<const ProjectUtils::CSVTable> table =
        m_Loader ? m_Loader->LoadCSV(m_FileName) : nullptr;
    if (!table) {
        return;
    }
    const bool whole = m_Reader->Read(*table);
    // Both lists are copied out before the shared reader is cleared.
    m_Items = m_Reader->GetItems();
    m_Products = m_Reader->GetProducts();
    m_Reader->Clear();
    engine::Log::Info(fmt::format("Store catalogue: {} items, {} products{}", m_Items.size(),
                                  m_Products.size(), whole ? "" : ", some rows left out"));
}

}  // namespace StoreItems
