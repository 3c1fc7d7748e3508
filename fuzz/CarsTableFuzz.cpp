// A downloaded bundle can bring its own "CarsCollection" table: the cars' reader must take any
// text, and the collection built from what it accepts must answer every question safely.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTable.h"
#include "collections/cars/catalogue/CarsCollectionRemoteBalanceValidator.h"
#include "collections/cars/catalogue/ItemsReader.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "platform/culture/Culture.h"
#include "values/CSVTable.h"

namespace {

// The real header, so that most inputs reach the rows; the first entry leaves the header to the input.
const char* const Headers[] = {
    "",
    "Name,Cost,Tickets,Upgrade,Stars,Cooldown,Power\n",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    std::vector<GameCollection::ItemPtr> items;
    const bool whole = GameCollection::ItemsReader(table, 0.5).Read(items);
    for (const auto& item : items) {
        if (!item || item->Name().empty() || item->Cooldown() < platform::TimeSpan::zero() ||
            (item->UpgradedItemName() && item->UpgradedItemName()->empty())) {
            __builtin_trap();
        }
    }
    // The check of a download reaches the same verdict on the same text.
    if (GameCollection::CarsCollectionRemoteBalanceValidator("CarsCollection").Validate(table) != whole) {
        __builtin_trap();
    }
    const auto collection = std::make_shared<GameCollection::CarsCollection>(items);
    if (collection->Get2DCollection().size() + collection->Get3DCollection().size() !=
        collection->TotalItemsCount()) {
        __builtin_trap();
    }
    const GameCollection::CarsUpgradeInfo upgrades(collection);
    for (const auto& item : collection->GetAllItems()) {
        if (collection->GetItemIndex(item->Name()) < 0) {
            __builtin_trap();
        }
        if (const auto base = upgrades.GetBaseItem(item->Name());
            base && collection->GetItemIndex(base->Name()) < 0) {
            __builtin_trap();
        }
        upgrades.GetUpgrade(item->Name());
    }
    return 0;
}
