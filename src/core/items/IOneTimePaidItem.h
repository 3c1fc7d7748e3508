#pragma once

#include "core/items/IItem.h"
#include "values/BigNumber.h"

namespace GameCore {

class IOneTimePaidItem : public virtual IItem {
public:
    // Paid when the item is taken.
    virtual ProjectUtils::BigNumber OneTimePayment() const = 0;
    // Given back when it is dropped.
    virtual ProjectUtils::BigNumber RefoundPayment() const = 0;
};

}  // namespace GameCore
