/*
 * Flattens the three typed catalogues into one list of converted items and builds the name-keyed
 * library from it. Repeated names are dropped before the library is constructed, because its
 * constructor throws on them.
 */
#include "core/catalogue/settings/Library.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Item.h"
#include "engine/Log.h"
#include "values/Library.h"

namespace GameItemsSettings {

Library::Library(const std::vector<Item>& items)
    : ProjectUtils::Library<Item>(items, [](const Item& item) { return item.Name; }) {}

std::shared_ptr<Library> CreateLibrary(const CoreItems::InventoryLibrary& inventory,
                                       const CoreItems::EducationLibrary& education,
                                       const CoreItems::JobLibrary& jobs) {
    std::vector<Item> items;
    items.reserve(inventory.ItemsCount() + education.ItemsCount() + jobs.ItemsCount());
    // The order of the three loops decides who wins a shared name: the filter below keeps the
    // earliest record.
    for (const CoreItems::InventoryItemPtr& item : inventory) {
        items.push_back(Convert(*item));
    }
    for (const CoreItems::EducationItemPtr& item : education) {
        items.push_back(Convert(*item));
    }
    for (const CoreItems::JobItemPtr& item : jobs) {
        items.push_back(Convert(*item));
    }
    // The catalogues may come from a downloaded bundle whose tables were checked one by one: a
    // name shared by two of them must not stop the game from starting.
    std::vector<Item> unique;
    unique.reserve(items.size());
    std::unordered_set<std::string> names;
    for (Item& item : items) {
        // The insert reports false for a name already seen. With Food1 in both inventory and jobs,
        // the inventory record stays and the job is logged. The set takes its own copy of the
        // name, so moving the item out afterwards is harmless to later comparisons.
        if (names.insert(item.Name).second) {
            unique.push_back(std::move(item));
        } else {
            engine::Log::Error("Item " + item.Name + " is in two catalogues; the first record is used");
        }
    }
    return std::make_shared<Library>(unique);
}

}  // namespace GameItemsSettings
