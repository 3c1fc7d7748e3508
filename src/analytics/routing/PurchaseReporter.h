/*
 * Sends a purchase to the purchase reporters of the chosen networks. Sorting, lookup by network
 * and the handling of reporters that throw come from the ReportersFanOut base; callers give the
 * networks as a filter, a list, one name or not at all.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/ReportersFanOut.h"
#include "di/Deps.h"

namespace Statistics {

// The purchases fan-out.
class PurchaseReporter final : public ReportersFanOut<IPurchaseReporter> {
public:
    static constexpr std::string_view ReportName = "LogPurchase";

    PurchaseReporter(std::vector<std::shared_ptr<IPurchaseReporter>> reporters, NetworksFilter defaultFilter);

    void LogPurchase(const Product& product);
    void LogPurchase(const NetworksFilter& filter, const Product& product);
    void LogPurchase(const NetworkList& networks, const Product& product);
    void LogPurchase(std::string_view network, const Product& product);
};

}  // namespace Statistics
