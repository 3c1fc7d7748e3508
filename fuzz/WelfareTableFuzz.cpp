// A downloaded bundle can bring its own "Welfare" table: the services' reader must take any text,
// and every service it accepts must be usable.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "collections/welfare/catalogue/ItemsReader.h"
#include "collections/welfare/catalogue/Library.h"
#include "values/CSVTable.h"

namespace {

// The real header, so that most inputs reach the rows; the first entry leaves the header to the input.
const char* const Headers[] = {
    "",
    "Name,Section,Category,Cost,Cooldown,Age,Effect\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    std::vector<WelfareItems::ItemPtr> items;
    const bool whole = WelfareItems::ItemsReader(table).Read(items);
    for (const auto& item : items) {
        if (!item || item->Name().empty() || item->Category().empty() || item->Section().empty()) {
            __builtin_trap();
        }
        for (const std::uint32_t age : {0u, 17u, 60u, 100u, 0xFFFFFFFFu}) {
            if (!std::isfinite(item->GetEffect(age))) {
                __builtin_trap();
            }
        }
    }
    // The table is read anew on every walk, to the same services and the same verdict.
    std::vector<WelfareItems::ItemPtr> again;
    if (WelfareItems::ItemsReader(table).Read(again) != whole || again.size() != items.size()) {
        __builtin_trap();
    }
    const WelfareItems::Library library(items);
    for (const std::string& category : library.GetCategories()) {
        if (library.GetItems(category).empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
