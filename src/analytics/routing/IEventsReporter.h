#pragma once

#include <string_view>

#include "analytics/routing/Networks.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// A service-side reporter of events. It gets the whole list of networks chosen for a report and
// decides itself what to do with it. No parameters is a null map.
class IEventsReporter {
public:
    virtual ~IEventsReporter() = default;
    virtual int Order() const = 0;
    // Empty: universal, serves every network.
    virtual const NetworkList& GetNetworks() const = 0;
    virtual void LogEvent(const NetworkList& networks, std::string_view eventName,
                          const IReporter::Parameters* parameters) = 0;
};

}  // namespace Statistics
