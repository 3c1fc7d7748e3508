/*
 * A purchase reporter for the Facebook network, sending through a shared service and taking its
 * order and network list from ServiceReporter.
 */
#pragma once

#include <memory>

#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/services/FacebookService.h"
#include "analytics/services/ServiceReporter.h"
#include "di/Deps.h"

namespace Statistics {

// A purchase of the social network's app events (not bound).
class FacebookPurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    using Inject = di::Deps<FacebookService>;
    explicit FacebookPurchaseReporter(std::shared_ptr<FacebookService> service);

    // Forwards to the private base, which callers cannot reach directly.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    // Must not be null, as LogPurchase uses it without a check.
    std::shared_ptr<FacebookService> m_Service;
};

}  // namespace Statistics
