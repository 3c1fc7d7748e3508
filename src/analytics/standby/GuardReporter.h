#pragma once

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IUserPropsReporter.h"
#include "analytics/routing/UniversalReporter.h"
#include "frame/services/IServiceHandler.h"

namespace Statistics {

// Logs an error for every report made before the start-up services are up (not bound in the
// game).
class GuardReporter final : public IEventsReporter,
                            public IUserPropsReporter,
                            public ProjectUtils::IServiceHandler,
                            private UniversalReporter {
public:
    int Order() const override { return UniversalReporter::Order(); }
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;
    void SetUserProps(const NetworkList& networks, const UserProps& props) override;
    void OnServicesInitialized() override { m_IsInitialized = true; }

private:
    bool m_IsInitialized = false;
};

}  // namespace Statistics
