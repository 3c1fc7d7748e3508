/*
 * Finds rows by scanning the list from its end, so lookup by name, the premium check and the
 * category listing agree on which row of a repeated name counts.
 */
#include "economy/investments/InvestmentsLibrary.h"

namespace InvestmentsSystem {

InvestmentInfoPtr InvestmentsLibrary::GetInvestment(std::string_view name) const {
    // A later row of a name replaces an earlier one.
    for (auto it = m_Investments.rbegin(); it != m_Investments.rend(); ++it) {
        if ((*it)->Name == name) {
            return *it;
        }
    }
    return nullptr;
}

bool InvestmentsLibrary::IsPremium(std::string_view name) const {
    const InvestmentInfoPtr info = GetInvestment(name);
    return info && info->IsPremium;
}

std::vector<InvestmentListing> InvestmentsLibrary::GetInvestments(std::string_view category) const {
    std::vector<InvestmentListing> result;
    for (const InvestmentInfoPtr& info : m_Investments) {
        // Compares pointers, not names: if "Gold" stands in rows 1 and 5, row 1 is dropped here,
        // even when its category differs.
        if (info->Category == category && GetInvestment(info->Name) == info) {
            result.push_back({info->Name, info->EffectValue, info->IsPremium});
        }
    }
    return result;
}

}  // namespace InvestmentsSystem
