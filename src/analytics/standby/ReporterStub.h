#pragma once

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IUserPropsReporter.h"
#include "analytics/routing/UniversalReporter.h"

namespace Statistics {

// Writes every report to the engine's log instead of a service (not bound in the game).
class ReporterStub final : public IEventsReporter, public IUserPropsReporter, private UniversalReporter {
public:
    int Order() const override { return UniversalReporter::Order(); }
    const NetworkList& GetNetworks() const override { return UniversalReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;
    void SetUserProps(const NetworkList& networks, const UserProps& props) override;
};

}  // namespace Statistics
