#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IItem.h"
#include "core/items/activation/DeactivatedItemInfo.h"
#include "values/BigNumber.h"

namespace GameCore {

// Per category, the items dropped (or, for transport, superseded) since the last settlement,
// so the month an item is replaced in pays for the old item's days too.
class PrevPaymentInfo {
public:
    explicit PrevPaymentInfo(std::shared_ptr<const ICurrentDate> calendar);

    // Appends {activation date, today, category, monthly cost or 0}.
    void AddDeactivatedItem(const IItem& item, GameDate activationTime);
    // Empty for a category without entries.
    const std::vector<DeactivatedItemInfo>& GetItemInfo(std::string_view category) const;
    void SetItemInfo(const std::string& category, ProjectUtils::BigNumber cost, GameDate activationTime,
                     GameDate deactivationTime);
    void Remove(std::string_view category);
    void Clear() { m_Items.clear(); }

private:
    std::shared_ptr<const ICurrentDate> m_Calendar;
    std::map<std::string, std::vector<DeactivatedItemInfo>, std::less<>> m_Items;
};

}  // namespace GameCore
