/*
 * Serves the events and the user-properties fan-outs with one object, and also tells others
 * whether the service is active. All three roles depend on the service's IsInitialized, read anew
 * on each call, so the reporter can be bound before the service has started.
 */
#pragma once

#include <memory>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IUserPropsReporter.h"
#include "analytics/services/AmplitudeService.h"
#include "analytics/services/ServiceReporter.h"
#include "analytics/userprops/IServiceActivity.h"
#include "di/Deps.h"

namespace Statistics {

// Events and user properties to the product-analytics service while it is active.
class AmplitudeReporter final : public IEventsReporter,
                                public IUserPropsReporter,
                                public IServiceActivity,
                                private ServiceReporter {
public:
    using Inject = di::Deps<AmplitudeService>;
    explicit AmplitudeReporter(std::shared_ptr<AmplitudeService> service);

    // Both fan-outs sort by this value when they are constructed, so a later change would not move
    // the reporter.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;
    void SetUserProps(const NetworkList& networks, const UserProps& props) override;
    // Stays false for the whole run if the region check in the service's Init fails.
    bool IsServiceActive() const override { return m_Service->IsInitialized(); }

private:
    std::shared_ptr<AmplitudeService> m_Service;
};

}  // namespace Statistics
