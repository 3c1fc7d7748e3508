#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Statistics {

// The store items whose first purchase has its own event, and those already reported.
class ReportedPurchasesSet {
public:
    explicit ReportedPurchasesSet(std::vector<std::pair<std::string, std::string>> purchaseToEvent);

    // The item's first-purchase event when it has one and it was not reported yet; the item
    // then counts as reported.
    std::optional<std::string> Report(std::string_view purchaseName);
    void Reset(const std::vector<std::string>& purchasesNames);
    // In name order.
    std::vector<std::string> ReportedNames() const {
        return {m_ReportedPurchases.begin(), m_ReportedPurchases.end()};
    }

private:
    std::map<std::string, std::string, std::less<>> m_PurchaseToEventDict;
    std::set<std::string, std::less<>> m_ReportedPurchases;
};

}  // namespace Statistics
