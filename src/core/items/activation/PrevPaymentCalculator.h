#pragma once

#include <memory>
#include <string_view>

#include "core/items/GameDate.h"
#include "core/items/IItemsFactory.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "values/BigNumber.h"

namespace GameCore {

// What the items of a payment's category that stopped in the settled month still owe.
class PrevPaymentCalculator {
public:
    PrevPaymentCalculator(std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                          std::shared_ptr<const IItemsFactory> itemsFactory);

    // Zero unless the payment (item `name`, started `sinceDate`) started in currentDate's month;
    // otherwise the pro-rata cost of the category's entries that stopped in that month, and the
    // category's entries are discarded.
    ProjectUtils::BigNumber GetPaymentValue(std::string_view name, GameDate sinceDate, GameDate currentDate);

private:
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
    std::shared_ptr<const IItemsFactory> m_ItemsFactory;
};

}  // namespace GameCore
