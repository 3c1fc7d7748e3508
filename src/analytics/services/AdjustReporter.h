/*
 * Connects the events fan-out to the attribution service, with a token table deciding which events
 * pass.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/services/AdjustService.h"
#include "analytics/services/ServiceReporter.h"

namespace Statistics {

// Events to the attribution service: only those its token table names (none as bound).
class AdjustReporter final : public IEventsReporter, private ServiceReporter {
public:
    using Tokens = std::map<std::string, std::string, std::less<>>;

    AdjustReporter(std::shared_ptr<AdjustService> service, Tokens tokens);

    // These forwards are needed because functions of a sibling base class do not override the
    // interface's virtuals.
    int Order() const override { return ServiceReporter::Order(); }
    const NetworkList& GetNetworks() const override { return ServiceReporter::GetNetworks(); }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    // The transparent comparator lets LogEvent search with a string_view without building a
    // string.
    Tokens m_Tokens;
};

}  // namespace Statistics
