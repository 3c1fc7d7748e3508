// Balance tables can come from downloaded bundles: the typed readers of their rows (the item
// catalogues, the job modifiers, the welfare decay) must take any text, and what they accept must
// be a usable record.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "core/welfare/WelfareDecaySettingsReader.h"
#include "values/CSVTable.h"

namespace {

// The headers of the real tables, so that most inputs reach the rows; the first one leaves the
// header to the input.
const char* const Headers[] = {
    "",
    "Name,Section,Category,Level,CostPerMonth,Cost,Age,Requirement\n",
    "Name,Section,Level,Duration,CostPerMonth,Requirement\n",
    "Name,Section,Level,Income,Investment,Experience,Stars,Education,Accommodation,Transport,Clothes,Food,"
    "Marital,"
    "Happiness,Age\n",
    "Name,Experience,Investment\n",
    "Name,Income\n",
    "Parameter,Age,Min,Max\n",
};

template <typename TItem>
void CheckNames(const std::vector<std::shared_ptr<const TItem>>& items) {
    for (const auto& item : items) {
        if (!item || item->Name.empty()) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    const auto inventory = CoreItems::InventoryItemsReader(table).Read();
    const auto education = CoreItems::EducationItemsReader(table).Read();
    const auto jobs = CoreItems::JobItemsReader(table).Read();
    CheckNames(inventory);
    CheckNames(education);
    CheckNames(jobs);
    // The table is read anew on every walk, to the same records.
    if (CoreItems::JobItemsReader(table).Read().size() != jobs.size() ||
        CoreItems::InventoryItemsReader(table).Read().size() != inventory.size()) {
        __builtin_trap();
    }

    const auto modificators = CoreItems::JobItemsModifiersReader(table).Read();
    const auto list = std::make_shared<const std::vector<CoreItems::JobItemPtr>>(jobs);
    const CoreItems::JobItems modified = CoreItems::JobItemsModifiersTable(modificators).Modify(list);
    if (!modified || modified->size() != jobs.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if ((*modified)[i]->Name != jobs[i]->Name || (*modified)[i]->Level != jobs[i]->Level) {
            __builtin_trap();
        }
    }

    const GameCore::WelfareDecaySettingsReader welfare(*table);
    for (std::string_view kind :
         {GameCore::WelfareDecaySettingsReader::Health, GameCore::WelfareDecaySettingsReader::Happiness,
          GameCore::WelfareDecaySettingsReader::LifeTime}) {
        for (const auto& period : welfare.Read(kind)) {
            // Only numbers are read: the invariant parser takes no "nan" or "inf".
            if (!std::isfinite(period.MinValue) || !std::isfinite(period.MaxValue)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
