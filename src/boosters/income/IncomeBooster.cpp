/*
 * Answers which payments categories a booster doubles and whether a category has a booster running
 * or unlimited. One fixed table from category to booster names serves both directions: a category
 * is looked up by its entry, a booster by scanning the entries' lists. The table holds no state of
 * the boosters; that is read from the registry on each call.
 */
#include "boosters/income/IncomeBooster.h"

#include <algorithm>

#include "core/payments/PaymentsCategory.h"
#include "values/Assert.h"

namespace GameBoosters {

IncomeBooster::IncomeBooster(di::Required<const BoosterManager> boosters) : m_Boosters(std::move(boosters)) {
    DebugUtils::Assert::IsNotNull(m_Boosters);
}

const std::vector<IncomeBooster::Entry>& IncomeBooster::Map() {
    using Names = BoosterNames;
    using Category = PaymentsSystem::PaymentsCategory;
    // Built on the first call and never changed after, so pointers to its entries stay good. The
    // entries hold views, so the names must outlive the table.
    static const std::vector<Entry> map = {
        {Category::Job, {Names::JobIncomeX2, Names::Income, Names::FullIncomeX2}},
        {Category::Business, {Names::BusinessIncomeX2, Names::Income, Names::FullIncomeX2}},
        {Category::Investment, {Names::FullIncomeX2}},
        {Category::Pets, {Names::FullIncomeX2}},
    };
    return map;
}

// Null for a category without an entry; the callers turn that into false.
const IncomeBooster::Entry* IncomeBooster::Find(std::string_view paymentsCategory) {
    const auto& map = Map();
    const auto it = std::find_if(map.begin(), map.end(),
                                 [&](const Entry& entry) { return entry.Category == paymentsCategory; });
    return it == map.end() ? nullptr : &*it;
}

bool IncomeBooster::IsActive(std::string_view paymentsCategory) const {
    const Entry* entry = Find(paymentsCategory);
    // One running booster is enough, and how many run is not told: the caller cannot stack them.
    return entry && std::any_of(entry->Boosters.begin(), entry->Boosters.end(),
                                [this](std::string_view name) { return m_Boosters->IsActive(name); });
}

bool IncomeBooster::HasPermanentEffect(std::string_view paymentsCategory) const {
    const Entry* entry = Find(paymentsCategory);
    return entry && std::any_of(entry->Boosters.begin(), entry->Boosters.end(),
                                [this](std::string_view name) { return m_Boosters->IsUnlimited(name); });
}

bool IncomeBooster::IsIncomeBooster(std::string_view boosterName) {
    return !GetAffectedPaymentsCategories(boosterName).empty();
}

bool IncomeBooster::IsAffected(std::string_view paymentsCategory, std::string_view boosterName) {
    const Entry* entry = Find(paymentsCategory);
    return entry &&
           std::find(entry->Boosters.begin(), entry->Boosters.end(), boosterName) != entry->Boosters.end();
}

// Scans the whole table, since a booster may stand in several entries: Income gives Job and
// Business.
std::vector<std::string_view> IncomeBooster::GetAffectedPaymentsCategories(std::string_view boosterName) {
    std::vector<std::string_view> categories;
    for (const Entry& entry : Map()) {
        if (std::find(entry.Boosters.begin(), entry.Boosters.end(), boosterName) != entry.Boosters.end()) {
            categories.push_back(entry.Category);
        }
    }
    return categories;
}

}  // namespace GameBoosters
