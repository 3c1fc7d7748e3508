/*
 * Declares the events fan-out, whose overloads differ only in how the networks are given: by
 * default, by filter, by list or by one name. Choosing and calling the reporters is left to the
 * base class.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/ReportersFanOut.h"
#include "di/Deps.h"

namespace Statistics {

// The events fan-out: one event to the events reporters of the chosen networks, in order.
class EventsReporter final : public ReportersFanOut<IEventsReporter> {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IEventsReporter>>>;

    EventsReporter(std::vector<std::shared_ptr<IEventsReporter>> reporters, NetworksFilter defaultFilter);

    // Null parameters mean an event without any; each overload passes the pointer on unchanged,
    // without copying the map.
    void LogEvent(std::string_view eventName, const IReporter::Parameters* parameters);
    void LogEvent(const NetworksFilter& filter, std::string_view eventName,
                  const IReporter::Parameters* parameters);
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters);
    void LogEvent(std::string_view network, std::string_view eventName,
                  const IReporter::Parameters* parameters);
};

}  // namespace Statistics
