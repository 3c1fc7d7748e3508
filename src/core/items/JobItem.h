/*
 * Presents one catalogue job through four item interfaces, so code that deals with sections,
 * one-time prices, monthly payments or dependencies can treat it like other items. Name, level,
 * section and income are read from the record at each call, while the category is given by the
 * creator and the set of category names serves to filter requirements.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/catalogue/JobItem.h"
#include "core/items/Dependency.h"
#include "core/items/IDependentItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "core/items/ISectionInventoryItem.h"

namespace GameCore {

// A job costs nothing to take and gives nothing back; its monthly payment is its income.
class JobItem final : public ISectionInventoryItem,
                      public IOneTimePaidItem,
                      public IMonthlyPaidItem,
                      public IDependentItem {
public:
    JobItem(CoreItems::JobItemPtr item, std::string category,
            std::shared_ptr<const std::set<std::string>> dependencyCategories);

    // The reference points into the record, so it must not outlive this item unless something else
    // holds the record.
    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Item->Level; }
    const std::string& Section() const override { return m_Item->Section; }
    ProjectUtils::BigNumber OneTimePayment() const override { return ProjectUtils::BigNumber::Zero; }
    ProjectUtils::BigNumber RefoundPayment() const override { return ProjectUtils::BigNumber::Zero; }
    // The income is passed on with its sign unchanged.
    ProjectUtils::BigNumber PaymentPerMonth() const override { return m_Item->IncomePerMonth; }
    // The record's requirements whose names are item categories, in record order.
    std::vector<Dependency> GetDependencies() const override;
    const CoreItems::JobItem& Record() const { return *m_Item; }

private:
    CoreItems::JobItemPtr m_Item;
    std::string m_Category;
    // One factory hands the same set to the jobs it makes, which is why it is const.
    std::shared_ptr<const std::set<std::string>> m_DependencyCategories;
};

}  // namespace GameCore
