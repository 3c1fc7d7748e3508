// A downloaded bundle can bring its own "Store" table: the catalogue's reader must take any text,
// keep only items it can grant, and the check of a download must take it exactly when the reader
// keeps every row and the table sells tickets packs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzTable.h"
#include "store/catalogue/BundleItem.h"
#include "store/catalogue/Library.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsReader.h"
#include "store/catalogue/StoreItemsRemoteBalanceValidator.h"
#include "values/CSVTable.h"

namespace {

const char* const Headers[] = {
    "",
    "Name,Section,Reward,StoreID,Price,Platform\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    auto reader = std::make_shared<StoreItems::StoreItemsReader>(StoreItems::RewardColumnReader::Installed(),
                                                                 "app", false);
    const bool whole = reader->Read(*table);
    const bool sellsTickets =
        StoreItems::StoreItemsRemoteBalanceValidator::HasTicketsPacks(reader->GetItems());
    const StoreItems::Library library(reader->GetItems());
    for (const StoreItems::ItemPtr& item : library) {
        if (!item || item->Name().empty() || !item->Reward()) {
            __builtin_trap();
        }
        // A bundle is always paid and holds members only.
        if (const auto* bundle = item->AsBundle();
            bundle && (item->IsSoftCurrency() || bundle->Items().empty())) {
            __builtin_trap();
        }
        if (library.GetItem(item->Name()) == nullptr) {
            __builtin_trap();
        }
    }
    for (const auto& product : reader->GetProducts()) {
        if (!library.HasItem(product.Name) || product.GooglePlayID.empty()) {
            __builtin_trap();
        }
    }
    if (StoreItems::StoreItemsRemoteBalanceValidator(reader, "Store").Validate(table) !=
        (whole && sellsTickets)) {
        __builtin_trap();
    }
    return 0;
}
