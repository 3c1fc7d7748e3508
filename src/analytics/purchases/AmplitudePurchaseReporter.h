/*
 * A purchase reporter for the Amplitude network, sending through a shared service and taking its
 * order and network list from ServiceReporter.
 */
#pragma once

#include <memory>
#include <string_view>

#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/services/AmplitudeService.h"
#include "analytics/services/ServiceReporter.h"
#include "di/Deps.h"

namespace Statistics {

// A revenue entry of the product-analytics service, in US dollars.
class AmplitudePurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    // The same type is given to every revenue entry, whatever the product.
    static constexpr std::string_view RevenueType = "InApp";

    using Inject = di::Deps<AmplitudeService>;
    explicit AmplitudePurchaseReporter(std::shared_ptr<AmplitudeService> service);

    // Forwards to the private base, which callers cannot reach directly.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    // Must not be null, as LogPurchase uses it without a check.
    std::shared_ptr<AmplitudeService> m_Service;
};

}  // namespace Statistics
