#pragma once

#include <memory>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/services/ByteBrewService.h"
#include "analytics/services/ServiceReporter.h"

namespace Statistics {

// Events as the game-analytics service's custom events, values as text (not bound in the game).
class ByteBrewReporter final : public IEventsReporter, private ServiceReporter {
public:
    explicit ByteBrewReporter(std::shared_ptr<ByteBrewService> service);

    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;

private:
    std::shared_ptr<ByteBrewService> m_Service;
};

}  // namespace Statistics
