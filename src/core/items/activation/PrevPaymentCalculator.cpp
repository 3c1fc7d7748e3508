/*
 * Works out what is still owed for items of a category whose payment ended in the settled month,
 * charging each its monthly cost by the share of days it ran. The category's entries are then
 * removed, so the call changes state and a repeat gives zero.
 */
#include "core/items/activation/PrevPaymentCalculator.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/items/GameDate.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/DeactivatedItemInfo.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace GameCore {

using ProjectUtils::BigNumber;
namespace chrono = std::chrono;

namespace {

bool SameMonth(GameDate a, GameDate b) {
    return a.year() == b.year() && a.month() == b.month();
}

unsigned DaysInMonth(GameDate date) {
    // The last day follows leap years: 29 for February 2024, 28 for February 2023.
    return static_cast<unsigned>(
        chrono::year_month_day_last(date.year(), chrono::month_day_last(date.month())).day());
}

}  // namespace

PrevPaymentCalculator::PrevPaymentCalculator(std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
                                             std::shared_ptr<const IItemsFactory> itemsFactory)
    : m_PrevPaymentInfo(std::move(prevPaymentInfo)), m_ItemsFactory(std::move(itemsFactory)) {
    DebugUtils::Assert::IsNotNull(m_PrevPaymentInfo.get());
    DebugUtils::Assert::IsNotNull(m_ItemsFactory.get());
}

BigNumber PrevPaymentCalculator::GetPaymentValue(std::string_view name, GameDate sinceDate,
                                                 GameDate currentDate) {
    // Both early returns leave the entries in place for a later call.
    if (!SameMonth(sinceDate, currentDate)) {
        return BigNumber::Zero;
    }
    const ItemPtr item = m_ItemsFactory->Create(name);
    if (!item) {
        return BigNumber::Zero;
    }
    const double daysInMonth = DaysInMonth(currentDate);
    BigNumber total;
    for (const DeactivatedItemInfo& entry : m_PrevPaymentInfo->GetItemInfo(item->Category())) {
        if (!SameMonth(entry.DeactivationTime, currentDate)) {
            continue;
        }
        // Within one month the end day is not counted: 10 to 20 January is 10 days, and an item
        // taken and dropped on one day costs nothing. A start in an earlier month gives the end's
        // day number, so an end on the 10th is 10 days.
        const double days = SameMonth(entry.ActivationTime, entry.DeactivationTime)
                                ? static_cast<double>((chrono::sys_days(entry.DeactivationTime) -
                                                       chrono::sys_days(entry.ActivationTime))
                                                          .count())
                                : static_cast<double>(static_cast<unsigned>(entry.DeactivationTime.day()));
        total += entry.MonthlyCost * days / daysInMonth;
    }
    // Has to follow the loop, as it also drops the entries that were skipped for their month.
    m_PrevPaymentInfo->Remove(item->Category());
    return total;
}

}  // namespace GameCore
