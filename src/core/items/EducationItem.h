/*
 * Presents a catalogue course as a live item that is paid monthly and lasts Duration months of
 * experience. Name, payment and duration are read straight from the shared record, while the
 * category is handed in by the maker.
 */
#pragma once

#include <string>

#include "core/catalogue/EducationItem.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/ITemporalItem.h"

namespace GameCore {

// A course in progress: held at level 0 until its months are done.
class EducationItem final : public IInventoryItem, public IMonthlyPaidItem, public ITemporalItem {
public:
    EducationItem(CoreItems::EducationItemPtr item, std::string category);

    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Category; }
    // Level 0 keeps the course from meeting a dependency of level 1 or more.
    std::uint32_t Level() const override { return 0; }
    ProjectUtils::BigNumber PaymentPerMonth() const override { return m_Item->PaymentPerMonth; }
    std::uint32_t Duration() const override { return m_Item->Duration; }
    ItemPtr GetCompletedItem() const override;
    const CoreItems::EducationItem& Record() const { return *m_Item; }

private:
    CoreItems::EducationItemPtr m_Item;
    std::string m_Category;
};

}  // namespace GameCore
