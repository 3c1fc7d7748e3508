/*
 * Keeps, for each category, a list of ended items with their start date, end date and monthly
 * cost. Entries pile up as items end and stay until their category is removed or the whole map is
 * cleared.
 */
#include "core/items/activation/PrevPaymentInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/activation/DeactivatedItemInfo.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace GameCore {

using ProjectUtils::BigNumber;

PrevPaymentInfo::PrevPaymentInfo(std::shared_ptr<const ICurrentDate> calendar)
    : m_Calendar(std::move(calendar)) {
    DebugUtils::Assert::IsNotNull(m_Calendar.get());
}

void PrevPaymentInfo::AddDeactivatedItem(const IItem& item, GameDate activationTime) {
    const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(&item);
    // An item without a monthly payment is still recorded, at zero cost.
    const BigNumber cost = paid ? paid->PaymentPerMonth() : BigNumber::Zero;
    SetItemInfo(item.Category(), cost, activationTime, m_Calendar->GetCurrentDate());
}

// The reference points into m_Items or at one shared empty list. Remove and Clear destroy the
// former, so finish reading before discarding the category.
const std::vector<DeactivatedItemInfo>& PrevPaymentInfo::GetItemInfo(std::string_view category) const {
    static const std::vector<DeactivatedItemInfo> none;
    const auto it = m_Items.find(category);
    return it == m_Items.end() ? none : it->second;
}

void PrevPaymentInfo::SetItemInfo(const std::string& category, BigNumber cost, GameDate activationTime,
                                  GameDate deactivationTime) {
    // The first entry creates the category's list; ending the same item twice leaves two entries.
    m_Items[category].push_back(DeactivatedItemInfo{activationTime, deactivationTime, category, cost});
}

void PrevPaymentInfo::Remove(std::string_view category) {
    if (const auto it = m_Items.find(category); it != m_Items.end()) {
        m_Items.erase(it);
    }
}

}  // namespace GameCore
