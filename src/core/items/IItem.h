#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "values/BigNumber.h"

namespace GameCore {

// Capabilities of a live item. An item has the ones its class derives from; processors look
// for a capability with dynamic_cast and pass items without it unchanged. Items are
// short-lived and made again from their names, so code compares names, never objects.

class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Category() const = 0;
};

using ItemPtr = std::shared_ptr<const IItem>;

// Can be held in an inventory; the level ranks the items of one category.
class IInventoryItem : public virtual IItem {
public:
    virtual std::uint32_t Level() const = 0;
};

using InventoryItemPtr = std::shared_ptr<const IInventoryItem>;

// Belongs to a section of its category (jobs: "Main", "Additional", ...).
class ISectionInventoryItem : public virtual IInventoryItem {
public:
    virtual const std::string& Section() const = 0;
};

class IOneTimePaidItem : public virtual IItem {
public:
    // Paid when the item is taken.
    virtual ProjectUtils::BigNumber OneTimePayment() const = 0;
    // Given back when it is dropped.
    virtual ProjectUtils::BigNumber RefoundPayment() const = 0;
};

class IMonthlyPaidItem : public virtual IItem {
public:
    // A cost per month, or for jobs the income per month.
    virtual ProjectUtils::BigNumber PaymentPerMonth() const = 0;
};

// Lasts a number of months of experience, then turns into its completed item.
class ITemporalItem : public virtual IItem {
public:
    virtual std::uint32_t Duration() const = 0;
    virtual ItemPtr GetCompletedItem() const = 0;
};

// A level another category must keep while the item is held.
struct Dependency {
    std::string Category;
    std::uint32_t Level = 0;

    friend bool operator==(const Dependency&, const Dependency&) = default;
};

class IDependentItem : public virtual IItem {
public:
    virtual std::vector<Dependency> GetDependencies() const = 0;
};

}  // namespace GameCore
