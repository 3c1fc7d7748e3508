/*
 * Turns the rows of a CSV table into BusinessConfig records. Read walks the table and hands each
 * row to ReadRow, which gives either a full config or nothing, so no half-filled record reaches
 * the caller. The unlock time goes through ReadCooldown, as it is kept as clock text. A failed row
 * does not stop the walk; it only turns the result to false.
 */
#include "economy/catalogue/BusinessReader.h"

#include <chrono>
#include <utility>

#include "economy/catalogue/BusinessConfigKeys.h"
#include "values/CSVHelper.h"

namespace BusinessSystem {

using ProjectUtils::CSVHelper;

namespace {

// The text must reach at least to at + 1; ReadCooldown makes sure of it by checking the length
// first. value is also written when it is above max, so it counts only when the result is true.
bool ReadTwoDigits(std::string_view text, std::size_t at, int max, int& value) {
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') {
        return false;
    }
    value = (high - '0') * 10 + (low - '0');
    return value <= max;
}

}  // namespace

BusinessReader::BusinessReader(std::shared_ptr<const ProjectUtils::CSVTable> table)
    : m_Table(std::move(table)) {}

// Drops the success flag: a caller that must know of bad rows needs the other overload.
std::vector<BusinessConfig> BusinessReader::Read() {
    std::vector<BusinessConfig> list;
    Read(list);
    return list;
}

bool BusinessReader::Read(std::vector<BusinessConfig>& list) {
    // No table counts as a failure, while a table without rows gives true and adds nothing.
    if (!m_Table) {
        return false;
    }
    bool allRead = true;
    for (const ProjectUtils::CSVTable::Row& row : *m_Table) {
        std::optional<BusinessConfig> config = ReadRow(row);
        if (!config) {
            allRead = false;
            continue;
        }
        list.push_back(std::move(*config));
    }
    return allRead;
}

std::optional<platform::TimeSpan> BusinessReader::ReadCooldown(std::string_view text) {
    // With the length and both colons fixed, the digit pairs start at 0, 3 and 6. 01:30:15 gives
    // 1, 30 and 15, which is 5415 seconds.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return std::nullopt;
    }
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!ReadTwoDigits(text, 0, 23, hours) || !ReadTwoDigits(text, 3, 59, minutes) ||
        !ReadTwoDigits(text, 6, 59, seconds)) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<platform::TimeSpan>(
        std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
}

std::optional<BusinessConfig> BusinessReader::ReadRow(const ProjectUtils::CSVTable::Row& row) {
    BusinessConfig config;
    if (!CSVHelper::Read(row, BusinessConfigKeys::Name, config.Name) ||
        !CSVHelper::Read(row, BusinessConfigKeys::FirstLevelCost, config.FirstLevelCost) ||
        !CSVHelper::Read(row, BusinessConfigKeys::FirstLevelIncome, config.FirstLevelIncome) ||
        !CSVHelper::Read(row, BusinessConfigKeys::FirstUpgradeCost, config.FirstUpgradeCost) ||
        !CSVHelper::Read(row, BusinessConfigKeys::FirstUpgradeIncomeGrowth,
                         config.FirstUpgradeIncomeGrowth) ||
        !CSVHelper::Read(row, BusinessConfigKeys::ManagerCost, config.ManagerCost)) {
        return std::nullopt;
    }
    const std::optional<platform::TimeSpan> unlock =
        ReadCooldown(row.GetValue(BusinessConfigKeys::UnlockCooldown));
    if (!unlock) {
        return std::nullopt;
    }
    config.UnlockCooldown = *unlock;
    std::uint32_t runSeconds = 0;
    // The payments model divides a month by the run length: a run of no days is refused.
    if (!CSVHelper::Read(row, BusinessConfigKeys::IncomeCooldown, runSeconds) || runSeconds == 0) {
        return std::nullopt;
    }
    config.IncomeCooldown = std::chrono::duration_cast<platform::TimeSpan>(std::chrono::seconds(runSeconds));
    // A failed read does not cost the row here; the field is set to 0 whatever the read left in
    // it.
    if (!CSVHelper::Read(row, BusinessConfigKeys::UpgradedCarRequirement, config.UpgradedCarRequirement)) {
        config.UpgradedCarRequirement = 0;
    }
    return config;
}

}  // namespace BusinessSystem
