// A downloaded bundle can bring its own "Business" table: the reader must take any text, and the
// chain built from what it accepts must answer every question and play its days safely.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "economy/catalogue/BusinessReader.h"
#include "economy/catalogue/BusinessRemoteBalanceValidator.h"
#include "economy/model/Balance.h"
#include "platform/culture/Culture.h"
#include "values/CSVTable.h"

namespace {

const char* const Headers[] = {
    "",
    "Name,FirstLevelCost,FirstLevelIncome,FirstUpgradeCost,FirstUpgradeIncomeGrowth,ManagerCost,"
    "UnlockCooldown,"
    "IncomeCooldown,UpgradedCarRequirement\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    std::vector<BusinessSystem::BusinessConfig> rows;
    const bool whole = BusinessSystem::BusinessReader(table).Read(rows);
    for (const auto& row : rows) {
        if (row.Name.empty() || row.UnlockCooldown < platform::TimeSpan::zero() ||
            row.UnlockCooldown >= std::chrono::hours(24) || row.IncomeCooldown < std::chrono::seconds(1)) {
            __builtin_trap();
        }
    }
    if (BusinessSystem::BusinessRemoteBalanceValidator("Business").Validate(table) != whole) {
        __builtin_trap();
    }
    const BusinessSystem::Balance economy(rows);
    for (const auto& row : rows) {
        auto balance = economy.GetBalance(row.Name);
        if (!balance || !economy.GetRequirements(row.Name)) {
            __builtin_trap();
        }
        // A few levels of the curve on whatever numbers the row holds.
        for (int level = 0; level < 40; ++level) {
            BusinessSystem::Balance::AddOneUpgradeFor(*balance);
        }
        if (balance->Level() != 40 || balance->IncomeCooldownInGameDays() == 0) {
            __builtin_trap();
        }
    }
    return 0;
}
