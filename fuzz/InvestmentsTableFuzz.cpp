// The game reads its own "Investments" and checks a downloaded one: the reader must take any text,
// and every row it keeps must be one the effects can act on.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "economy/investments/InvestmentsInfoReader.h"
#include "economy/investments/InvestmentsLibrary.h"
#include "economy/investments/InvestmentsRemoteBalanceValidator.h"
#include "values/CSVTable.h"

namespace {

const char* const Headers[] = {
    "",
    "Name,Category,Type,Reward,Periods,Premium\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    std::vector<InvestmentsSystem::InvestmentInfoPtr> rows;
    const bool whole = InvestmentsSystem::InvestmentsInfoReader(table).Read(rows);
    for (const auto& row : rows) {
        if (row->Name.empty() || row->Category.empty() || row->PeriodsCount == 0) {
            __builtin_trap();
        }
    }
    if (InvestmentsSystem::InvestmentsRemoteBalanceValidator("Investments").Validate(table) != whole) {
        __builtin_trap();
    }
    const InvestmentsSystem::InvestmentsLibrary library(rows);
    // A later row of a name replaces an earlier one, in its own category.
    for (const auto& row : rows) {
        const auto kept = library.GetInvestment(row->Name);
        if (!kept || library.GetInvestments(kept->Category).empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
