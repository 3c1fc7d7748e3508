/*
 * Indexes the boosters by category once, at construction, then answers lookups from that index.
 */
#include "core/payments/IncomeBooster.h"

#include "engine/Log.h"

namespace PaymentsSystem {

IncomeBooster::IncomeBooster(const std::vector<std::shared_ptr<IPaymentsBooster>>& boosters) {
    for (const auto& booster : boosters) {
        if (!booster) {
            continue;
        }
        // emplace keeps an entry that is already there, so the first booster in the list wins.
        if (!m_Boosters.emplace(booster->Category(), booster).second) {
            engine::Log::Error("IncomeBooster: a second booster of category " + booster->Category() +
                               " is ignored");
        }
    }
}

double IncomeBooster::GetMultiplier(std::string_view category) const {
    const auto found = m_Boosters.find(category);
    // The booster is asked on each call, so a multiplier that changes takes effect without
    // rebuilding the index.
    return found == m_Boosters.end() ? 1.0 : found->second->GetMultiplier();
}

}  // namespace PaymentsSystem
