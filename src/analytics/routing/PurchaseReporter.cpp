/*
 * Hands a completed purchase to the purchase reporters of the chosen networks. The default and
 * single-name overloads pass through the filter and list ones, which call Deliver.
 */
#include "analytics/routing/PurchaseReporter.h"

#include <string>

namespace Statistics {

PurchaseReporter::PurchaseReporter(std::vector<std::shared_ptr<IPurchaseReporter>> reporters,
                                   NetworksFilter defaultFilter)
    : ReportersFanOut(std::move(reporters), std::move(defaultFilter)) {}

void PurchaseReporter::LogPurchase(const Product& product) {
    LogPurchase(DefaultFilter(), product);
}

void PurchaseReporter::LogPurchase(const NetworksFilter& filter, const Product& product) {
    // A purchase has no event name, so ReportName stands in its place for Deliver.
    Deliver(filter, ReportName, [&](IPurchaseReporter& reporter, const NetworkList& networks) {
        reporter.LogPurchase(networks, product);
    });
}

void PurchaseReporter::LogPurchase(const NetworkList& networks, const Product& product) {
    Deliver(networks, ReportName, [&](IPurchaseReporter& reporter, const NetworkList& chosen) {
        reporter.LogPurchase(chosen, product);
    });
}

void PurchaseReporter::LogPurchase(std::string_view network, const Product& product) {
    // Wraps the name in a temporary list that lasts for the whole call.
    LogPurchase(NetworkList{std::string(network)}, product);
}

}  // namespace Statistics
