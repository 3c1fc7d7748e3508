#pragma once

#include <cstdint>

#include "core/items/IItem.h"

namespace GameCore {

// Lasts a number of months of experience, then turns into its completed item.
class ITemporalItem : public virtual IItem {
public:
    virtual std::uint32_t Duration() const = 0;
    virtual ItemPtr GetCompletedItem() const = 0;
    const ITemporalItem* AsTemporal() const final { return this; }
};

}  // namespace GameCore
