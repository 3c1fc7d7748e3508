/*
 * Declares one object that takes events, takes user properties and tells whether its service is
 * active, all backed by the same shared service.
 */
#pragma once

#include <memory>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IUserPropsReporter.h"
#include "analytics/services/FirebaseService.h"
#include "analytics/services/ServiceReporter.h"
#include "analytics/userprops/IServiceActivity.h"
#include "di/Deps.h"

namespace Statistics {

// Events and user properties to the mobile analytics service, by its naming rules, while active.
class FirebaseReporter final : public IEventsReporter,
                               public IUserPropsReporter,
                               public IServiceActivity,
                               private ServiceReporter {
public:
    using Inject = di::Deps<FirebaseService>;
    explicit FirebaseReporter(std::shared_ptr<FirebaseService> service);

    // The private base's functions are not virtual, so each interface function has to be forwarded
    // to it by hand.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;
    void SetUserProps(const NetworkList& networks, const UserProps& props) override;
    // Reads the same flag that LogEvent and SetUserProps check, so a true answer means that they
    // will pass data on at that moment.
    bool IsServiceActive() const override { return m_Service->IsInitialized(); }

private:
    std::shared_ptr<FirebaseService> m_Service;
};

}  // namespace Statistics
