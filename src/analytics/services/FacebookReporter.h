#pragma once

#include <memory>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/services/FacebookService.h"
#include "analytics/services/ServiceReporter.h"
#include "di/Deps.h"

namespace Statistics {

// Events to the social network's app events while its client is up; no user properties.
class FacebookReporter final : public IEventsReporter, private ServiceReporter {
public:
    using Inject = di::Deps<FacebookService>;
    explicit FacebookReporter(std::shared_ptr<FacebookService> service);

    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;

private:
    std::shared_ptr<FacebookService> m_Service;
};

}  // namespace Statistics
