/*
 * Wraps catalogue records as live items whose base classes decide which steps of the item chain
 * act on them. Every class holds its record by shared pointer and reads its data from there at
 * each call, so an item is cheap to make and has no state that changes. A course passes its record
 * on to the completed item, which is how the name survives the change.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/catalogue/CatalogueItems.h"
#include "core/items/IItem.h"

namespace GameCore {

// The live item classes over the catalogue records.

class InventoryItem final : public IInventoryItem, public IOneTimePaidItem, public IMonthlyPaidItem {
public:
    InventoryItem(CoreItems::InventoryItemPtr item, double refoundMultiplier);

    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Item->Category; }
    std::uint32_t Level() const override { return m_Item->Level; }
    ProjectUtils::BigNumber OneTimePayment() const override { return m_Item->OneTimePayment; }
    // A share of the price, worked out on each call: price 200 at multiplier 0.5 gives 100.
    ProjectUtils::BigNumber RefoundPayment() const override {
        return m_Item->OneTimePayment * m_RefoundMultiplier;
    }
    ProjectUtils::BigNumber PaymentPerMonth() const override { return m_Item->PaymentPerMonth; }
    const CoreItems::InventoryItem& Record() const { return *m_Item; }

private:
    CoreItems::InventoryItemPtr m_Item;
    double m_RefoundMultiplier;
};

// A course in progress: held at level 0 until its months are done.
class EducationItem final : public IInventoryItem, public IMonthlyPaidItem, public ITemporalItem {
public:
    EducationItem(CoreItems::EducationItemPtr item, std::string category);

    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Category; }
    // The record's level stays unseen until completion: a level 3 course counts as 0 here and as 3
    // in its completed item.
    std::uint32_t Level() const override { return 0; }
    ProjectUtils::BigNumber PaymentPerMonth() const override { return m_Item->PaymentPerMonth; }
    std::uint32_t Duration() const override { return m_Item->Duration; }
    // Makes a new object on each call and does not check whether the months are done, so the
    // caller decides when.
    ItemPtr GetCompletedItem() const override;
    const CoreItems::EducationItem& Record() const { return *m_Item; }

private:
    CoreItems::EducationItemPtr m_Item;
    std::string m_Category;
};

// A finished course: carries the course's level, costs nothing.
class CompletedEducationItem final : public IInventoryItem {
public:
    CompletedEducationItem(CoreItems::EducationItemPtr item, std::string category);

    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Category; }
    // From here on the record's level counts towards dependencies.
    std::uint32_t Level() const override { return m_Item->Level; }

private:
    CoreItems::EducationItemPtr m_Item;
    std::string m_Category;
};

// A job costs nothing to take and gives nothing back; its monthly payment is its income.
class JobItem final : public ISectionInventoryItem,
                      public IOneTimePaidItem,
                      public IMonthlyPaidItem,
                      public IDependentItem {
public:
    JobItem(CoreItems::JobItemPtr item, std::string category,
            std::shared_ptr<const std::set<std::string>> dependencyCategories);

    const std::string& Name() const override { return m_Item->Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Item->Level; }
    const std::string& Section() const override { return m_Item->Section; }
    // A job still has the one-time payment capability, so a step looking for it finds the job and
    // reads 0.
    ProjectUtils::BigNumber OneTimePayment() const override { return ProjectUtils::BigNumber::Zero; }
    ProjectUtils::BigNumber RefoundPayment() const override { return ProjectUtils::BigNumber::Zero; }
    // Income, where other items report a cost through the same method; a caller must tell jobs
    // apart before it adds or subtracts.
    ProjectUtils::BigNumber PaymentPerMonth() const override { return m_Item->IncomePerMonth; }
    // The record's requirements whose names are item categories, in record order.
    std::vector<Dependency> GetDependencies() const override;
    const CoreItems::JobItem& Record() const { return *m_Item; }

private:
    CoreItems::JobItemPtr m_Item;
    std::string m_Category;
    // The names that count as item categories; shared, so one set can serve many jobs.
    std::shared_ptr<const std::set<std::string>> m_DependencyCategories;
};

}  // namespace GameCore
