/*
 * Turns table rows into shared cars in two steps: ReadItem checks and converts one row into plain
 * data, and Read makes an Item of it. A row that gives no data costs only that car, and the loss
 * is kept in m_AllItemsRead, which starts afresh with each Read.
 */
#include "collections/cars/catalogue/ItemsReader.h"

#include <cstdint>
#include <string>
#include <utility>

#include "collections/cars/catalogue/Keys.h"
#include "collections/cars/catalogue/TimeSpanReader.h"
#include "values/CSVHelper.h"

namespace GameCollection {

using ProjectUtils::CSVHelper;

ItemsReader::ItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> items, double sellCostMultiplier)
    : m_Table(std::move(items)), m_SellCostMultiplier(sellCostMultiplier) {}

std::vector<ItemPtr> ItemsReader::Read() {
    std::vector<ItemPtr> result;
    Read(result);
    return result;
}

bool ItemsReader::Read(std::vector<ItemPtr>& result) {
    m_AllItemsRead = true;
    if (!m_Table) {
        // No table counts as an empty one: nothing is appended and nothing was left out.
        return true;
    }
    for (const ProjectUtils::CSVTable::Row& row : *m_Table) {
        std::optional<Item::Data> data = ReadItem(row);
        if (!data) {
            m_AllItemsRead = false;
            continue;
        }
        result.push_back(std::make_shared<Item>(std::move(*data)));
    }
    return m_AllItemsRead;
}

std::optional<Item::Data> ItemsReader::ReadItem(const ProjectUtils::CSVTable::Row& row) const {
    Item::Data data;
    double cost = 0.0;
    if (!CSVHelper::Read(row, Keys::Name, data.Name) || !CSVHelper::Read(row, Keys::Cost, cost) ||
        !CSVHelper::Read(row, Keys::Tickets, data.TicketsCost)) {
        return std::nullopt;
    }
    // A wait that does not read would start an upgrade of unknown length.
    const std::string_view cooldownText = row.GetValue(Keys::Cooldown);
    if (!cooldownText.empty()) {
        const std::optional<platform::TimeSpan> cooldown = TimeSpanReader::Read(cooldownText);
        if (!cooldown) {
            return std::nullopt;
        }
        data.Cooldown = *cooldown;
    }
    std::string upgrade;
    // Without a readable upgrade the name stays unset, and that is what marks the car as an
    // upgraded one.
    if (CSVHelper::Read(row, Keys::Upgrade, upgrade)) {
        data.UpgradedItemName = std::move(upgrade);
    }
    // The result is not checked: stars that do not read stay 0 and the row is kept.
    CSVHelper::Read(row, Keys::Stars, data.Stars);
    data.BuyCost = ProjectUtils::BigNumber(cost);
    // A cost of 1000 with a multiplier of 0.5 sells for 500.
    data.SellCost = ProjectUtils::BigNumber(cost * m_SellCostMultiplier);
    data.Properties = ReadProperties(row);
    return data;
}

Item::PropertyMap ItemsReader::ReadProperties(const ProjectUtils::CSVTable::Row& row) {
    Item::PropertyMap properties;
    for (const auto& [caption, value] : row) {
        if (IsPropertiesKey(caption)) {
            properties.insert_or_assign(std::string(caption), std::string(value));
        }
    }
    return properties;
}

// "Stars" and "Cooldown" pass this test, so a car holds them twice: as typed fields and as raw
// text among its properties.
bool ItemsReader::IsPropertiesKey(std::string_view key) {
    return key != Keys::Name && key != Keys::Cost && key != Keys::Tickets && key != Keys::Upgrade;
}

}  // namespace GameCollection
