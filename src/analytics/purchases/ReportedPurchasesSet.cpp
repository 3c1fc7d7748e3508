/*
 * Hands out an item's first-purchase event once, by pairing a fixed item-to-event table with a
 * growing set of reported names.
 */
#include "analytics/purchases/ReportedPurchasesSet.h"

namespace Statistics {

ReportedPurchasesSet::ReportedPurchasesSet(std::vector<std::pair<std::string, std::string>> purchaseToEvent) {
    for (auto& [purchase, eventName] : purchaseToEvent) {
        // When an item is listed twice, the later event wins.
        m_PurchaseToEventDict.insert_or_assign(std::move(purchase), std::move(eventName));
    }
}

std::optional<std::string> ReportedPurchasesSet::Report(std::string_view purchaseName) {
    const auto event = m_PurchaseToEventDict.find(purchaseName);
    // Unlisted items leave before the insert, so they never reach the saved names.
    if (event == m_PurchaseToEventDict.end()) {
        return std::nullopt;
    }
    // The insert is also the test: it fails when the name is already there.
    if (!m_ReportedPurchases.emplace(purchaseName).second) {
        return std::nullopt;
    }
    return event->second;
}

void ReportedPurchasesSet::Reset(const std::vector<std::string>& purchasesNames) {
    m_ReportedPurchases.clear();
    m_ReportedPurchases.insert(purchasesNames.begin(), purchasesNames.end());
}

}  // namespace Statistics
