/*
 * Turns the store table into catalogue items and, for rows with a store id, payment products.
 * Read() works in two passes: it first parses each row into an entry, then builds the entries, so
 * a bundle may name rows that stand below it. Rows that fail either pass are dropped and make
 * Read() return false, while the good ones remain. GetItems() and GetProducts() give copies of
 * what the last Read() left, in table order.
 */
#include "store/catalogue/StoreItemsReader.h"

#include <utility>

#include "rewards/model/EmptyReward.h"
#include "store/catalogue/BundleItem.h"
#include "store/catalogue/Keys.h"

namespace StoreItems {

namespace {

// What a paid product is listed at when the table gives it no price.
const ProjectUtils::Decimal LeastOfflinePrice = [] {
    ProjectUtils::Decimal price;
    ProjectUtils::Decimal::TryParse("0.99", price);
    return price;
}();

}  // namespace

StoreItemsReader::StoreItemsReader(std::vector<std::shared_ptr<IRewardColumnReader>> readers,
                                   std::string applicationID, bool defaultIsNonConsumable)
    : m_ApplicationID(std::move(applicationID)), m_DefaultIsNonConsumable(defaultIsNonConsumable) {
    for (auto& reader : readers) {
        // The name is copied before the pointer is moved away. A later reader for the same section
        // replaces the earlier one.
        const std::string section = reader->Section();
        m_Readers.insert_or_assign(section, std::move(reader));
    }
}

bool StoreItemsReader::Read(const ProjectUtils::CSVTable& table) {
    // Everything from an earlier table is dropped first, including the section carried from row to
    // row.
    m_Section.clear();
    m_Reader = nullptr;
    m_Entries.clear();
    m_Index.clear();
    bool missing = false;

    for (const ProjectUtils::CSVTable::Row& row : table) {
        const std::string_view section = row.GetValue(Keys::Section);
        // A row with an empty section belongs to the last one named above it. This runs before the
        // platform test, so a row skipped for its platform still switches the section for the rows
        // after it.
        if (!section.empty() && section != m_Section) {
            m_Section = std::string(section);
            const auto found = m_Readers.find(m_Section);
            m_Reader = found == m_Readers.end() ? nullptr : found->second;
        }
        const std::string_view platform = row.GetValue(Keys::Platform);
        if (!platform.empty() && platform != Keys::ThisPlatform) {
            // A row for another platform does not count as missing.
            continue;
        }
        std::optional<StoreItemDefinition> definition = ReadRow(row);
        if (!definition) {
            missing = true;
            continue;
        }
        auto entry = std::make_shared<Entry>();
        entry->Definition = std::move(*definition);
        // Of two rows with one name, bundles find the later, though both stay in the entries.
        m_Index.insert_or_assign(entry->Definition.Name, entry);
        m_Entries.push_back(std::move(entry));
    }

    for (const EntryPtr& entry : m_Entries) {
        Build(*entry);
    }
    // Entries still without an item are bundles whose members could not be resolved.
    std::erase_if(m_Entries, [&](const EntryPtr& entry) {
        if (entry->Item) {
            return false;
        }
        missing = true;
        return true;
    });
    m_Index.clear();
    return !missing;
}

// Reads one row under the current section and reader, giving nothing when the row must be left
// out.
std::optional<StoreItemDefinition> StoreItemsReader::ReadRow(const ProjectUtils::CSVTable::Row& row) const {
    StoreItemDefinition definition;
    definition.Section = m_Section;
    definition.Name = std::string(row.GetValue(Keys::Name));
    if (definition.Name.empty()) {
        return std::nullopt;
    }
    // An empty or unreadable price counts as zero, whereas a negative one rejects the row.
    if (!ProjectUtils::Decimal::TryParse(row.GetValue(Keys::Price), definition.Price)) {
        definition.Price = ProjectUtils::Decimal();
    }
    if (definition.Price < ProjectUtils::Decimal()) {
        return std::nullopt;
    }
    const std::string_view storeId = row.GetValue(Keys::StoreID);
    if (!storeId.empty()) {
        // With the prefix "com.test", a cell of "stars1" gives "com.test.stars1".
        definition.StoreID = m_ApplicationID + "." + std::string(storeId);
    }
    if (m_Reader) {
        if (!m_Reader->Read(definition, row.GetValue(Keys::Reward))) {
            return std::nullopt;
        }
    } else {
        definition.Reward = RewardSystem::EmptyReward::Instance();
        definition.IsNonConsumable = m_DefaultIsNonConsumable;
    }
    // A bundle for coins would be an item without a reward that nothing can grant.
    if (!definition.BundledItems.empty() && definition.StoreID.empty()) {
        return std::nullopt;
    }
    if (!definition.Reward) {
        definition.Reward = RewardSystem::EmptyReward::Instance();
    }
    return definition;
}

// Builds an entry once, building a bundle's members first by recursion. An entry left without an
// item has failed.
void StoreItemsReader::Build(Entry& entry) {
    if (entry.Built) {
        return;
    }
    // Set before the members are visited, which ends cycles. If A lists B and B lists A, building
    // A reaches B, which finds A marked but without an item, so both are dropped.
    entry.Built = true;
    StoreItemDefinition& definition = entry.Definition;
    // Without a store id the price is in coins, and a non-consumable flag set by the reward rule
    // is not carried over.
    if (definition.StoreID.empty()) {
        entry.Item = std::make_shared<Item>(definition.Name, definition.Section, definition.Reward,
                                            ProjectUtils::BigNumber(definition.Price.ToDouble()));
    } else if (!definition.BundledItems.empty()) {
        std::vector<ItemPtr> members;
        bool nonConsumable = false;
        for (const std::string& name : definition.BundledItems) {
            const auto found = m_Index.find(name);
            if (found == m_Index.end()) {
                return;
            }
            Build(*found->second);
            if (!found->second->Item) {
                return;
            }
            // One non-consumable member is enough to make the whole bundle non-consumable.
            nonConsumable = nonConsumable || found->second->Item->IsNonConsumable();
            members.push_back(found->second->Item);
        }
        // Written back because the product below takes its flag from the definition.
        definition.IsNonConsumable = nonConsumable;
        entry.Item = std::make_shared<BundleItem>(definition.Name, definition.Section, std::move(members),
                                                  nonConsumable);
    } else {
        entry.Item = std::make_shared<Item>(definition.Name, definition.Section, definition.Reward,
                                            definition.IsNonConsumable);
    }
    if (!definition.StoreID.empty()) {
        StoreItemsIntegration::ProductDefinition product;
        product.Name = definition.Name;
        product.Section = definition.Section;
        product.AppStoreID = definition.StoreID;
        product.GooglePlayID = definition.StoreID;
        // A price of 0 is listed at 0.99 and obsolete, 0.50 is listed at 0.99 and active, and 4.99
        // stays as it is.
        product.OfflinePrice = definition.Price > LeastOfflinePrice ? definition.Price : LeastOfflinePrice;
        product.IsNonConsumable = definition.IsNonConsumable;
        product.IsObsolete = definition.Price <= ProjectUtils::Decimal();
        entry.Product = std::move(product);
    }
}

std::vector<ItemPtr> StoreItemsReader::GetItems() const {
    std::vector<ItemPtr> items;
    for (const EntryPtr& entry : m_Entries) {
        // Never null after Read(), which has erased the entries without an item.
        items.push_back(entry->Item);
    }
    return items;
}

std::vector<StoreItemsIntegration::ProductDefinition> StoreItemsReader::GetProducts() const {
    std::vector<StoreItemsIntegration::ProductDefinition> products;
    for (const EntryPtr& entry : m_Entries) {
        // Coins items have no product, so this list can be shorter than that of the items.
        if (entry->Product) {
            products.push_back(*entry->Product);
        }
    }
    return products;
}

}  // namespace StoreItems
