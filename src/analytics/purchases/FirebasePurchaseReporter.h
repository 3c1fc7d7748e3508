/*
 * A purchase reporter for the Firebase network that goes through EventsReporter and holds no
 * service of its own.
 */
#pragma once

#include <memory>
#include <string_view>

#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/Product.h"
#include "analytics/services/ServiceReporter.h"
#include "di/Deps.h"

namespace Statistics {

// The mobile analytics "purchase" event, in US dollars.
class FirebasePurchaseReporter final : public IPurchaseReporter, private ServiceReporter {
public:
    // The same name serves all products; the product_id parameter tells them apart.
    static constexpr std::string_view EventName = "purchase";

    using Inject = di::Deps<EventsReporter>;
    explicit FirebasePurchaseReporter(std::shared_ptr<EventsReporter> reporter);

    // Forwards to the private base, which callers cannot reach directly.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogPurchase(const NetworkList& networks, const Product& product) override;

private:
    // Must not be null, as LogPurchase uses it without a check.
    std::shared_ptr<EventsReporter> m_Reporter;
};

}  // namespace Statistics
