#pragma once

#include <string>
#include <string_view>

#include "core/items/IItem.h"

namespace GameCore {

// One step of the item chain: taking an item, dropping it, and putting it back while a saved
// game is loaded (which pays nothing and records no dates). Items without the capability a
// step looks for pass it unchanged; an exception stops the walk and reaches the caller.
class IItemsProcessor {
public:
    virtual ~IItemsProcessor() = default;
    virtual void Activate(const ItemPtr& item) = 0;
    virtual void Deactivate(const ItemPtr& item) = 0;
    virtual void Restore(const ItemPtr& item) = 0;
};

// A hook of one category, run after the core steps of that category.
class ICategoryItemsProcessor : public IItemsProcessor {
public:
    virtual const std::string& Category() const = 0;
};

// A hook run for the items of every category, after the category's own steps.
class IDefaultItemsProcessor : public IItemsProcessor {};

// Takes or drops an item by name; unknown names do nothing.
class IItemsNameProcessor {
public:
    virtual ~IItemsNameProcessor() = default;
    virtual void Activate(std::string_view itemName) = 0;
    virtual void Deactivate(std::string_view itemName) = 0;
};

// Grants an item (a reward or a store item): it costs nothing.
class IPremiumItemsNameProcessor {
public:
    virtual ~IPremiumItemsNameProcessor() = default;
    virtual void Activate(std::string_view itemName) = 0;
};

}  // namespace GameCore
