/*
 * Turns table rows into house data. One overload collects into a fresh vector, the other appends
 * to the caller's and reports whether a row was dropped; both send the rows through the same row
 * reader, which gives a complete item or nothing.
 */
#include "collections/houses/SimpleItemsReader.h"

#include <cmath>
#include <utility>

#include "collections/cars/catalogue/TimeSpanReader.h"
#include "engine/Log.h"
#include "values/CSVHelper.h"

namespace GameCollection {

using ProjectUtils::CSVHelper;

SimpleItemsReader::SimpleItemsReader(std::shared_ptr<const ProjectUtils::CSVTable> items,
                                     std::uint32_t starsForHouse)
    : m_Table(std::move(items)), m_StarsForHouse(starsForHouse) {}

std::vector<HouseItemData> SimpleItemsReader::Read() const {
    std::vector<HouseItemData> result;
    // The flag is dropped here, so a caller of this overload learns of a bad row from the log
    // alone.
    Read(result);
    return result;
}

bool SimpleItemsReader::Read(std::vector<HouseItemData>& result) const {
    bool allRead = true;
    if (!m_Table) {
        return true;
    }
    for (const ProjectUtils::CSVTable::Row& row : *m_Table) {
        std::optional<HouseItemData> data = ReadItem(row);
        if (!data) {
            engine::Log::Warning("HouseCollection: a row without a name, a cost or a wait is left out");
            allRead = false;
            // One bad row does not end the read: of three rows with a bad second, two are appended
            // and false comes back.
            continue;
        }
        result.push_back(std::move(*data));
    }
    return allRead;
}

std::optional<HouseItemData> SimpleItemsReader::ReadItem(const ProjectUtils::CSVTable::Row& row) const {
    HouseItemData data;
    double cost = 0.0;
    // A cost of 0 passes; a negative, infinite or NaN cost drops the row before its wait is read.
    if (!CSVHelper::Read(row, Name, data.Name) || data.Name.empty() || !CSVHelper::Read(row, Cost, cost) ||
        !std::isfinite(cost) || cost < 0.0) {
        return std::nullopt;
    }
    // A wait that does not read would make a house that can never be bought, or one for free.
    const std::optional<platform::TimeSpan> cooldown = TimeSpanReader::Read(row.GetValue(Cooldown));
    if (!cooldown) {
        return std::nullopt;
    }
    data.Cost = ProjectUtils::BigNumber(cost);
    data.Cooldown = *cooldown;
    data.Stars = m_StarsForHouse;
    return data;
}

}  // namespace GameCollection
