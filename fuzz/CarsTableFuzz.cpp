// A downloaded bundle can bring its own "CarsCollection" and "HouseCollection" tables: the cars'
// and the houses' readers must take any text, and the collection built from what the cars' reader
// accepts must answer every question safely. One target serves both: the tables are alike.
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
#include "collections/houses/HouseCollectionRemoteBalanceValidator.h"
#include "collections/houses/SimpleItemsReader.h"
#include "platform/culture/Culture.h"
#include "values/CSVTable.h"

namespace {

// The real header, so that most inputs reach the rows; the first entry leaves the header to the input.
const char* const Headers[] = {
    "",
    "Name,Cost,Tickets,Upgrade,Stars,Cooldown,Power\n",
    "Name,Cost,Cooldown\n",
};

// Every house the reader keeps has a name, a cost of at least 0 and a wait that is not negative.
void CheckHouses(const std::shared_ptr<const ProjectUtils::CSVTable>& table) {
    std::vector<GameCollection::HouseItemData> houses;
    const bool whole = GameCollection::SimpleItemsReader(table, 5).Read(houses);
    for (const auto& house : houses) {
        if (house.Name.empty() || house.Cost < ProjectUtils::BigNumber::Zero ||
            house.Cooldown < platform::TimeSpan::zero() || house.Stars != 5) {
            __builtin_trap();
        }
    }
    if (GameCollection::HouseCollectionRemoteBalanceValidator("HouseCollection").Validate(table) != whole) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = FuzzTable(data, size, Headers);
    if (!table) {
        return 0;
    }

    CheckHouses(table);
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
