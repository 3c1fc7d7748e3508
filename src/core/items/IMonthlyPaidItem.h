#pragma once

#include "core/items/IItem.h"
#include "values/BigNumber.h"

namespace GameCore {

class IMonthlyPaidItem : public virtual IItem {
public:
    // A cost per month, or for jobs the income per month.
    virtual ProjectUtils::BigNumber PaymentPerMonth() const = 0;
};

}  // namespace GameCore
