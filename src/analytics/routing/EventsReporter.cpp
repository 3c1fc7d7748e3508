/*
 * Offers four ways to say where an event goes, and all end in Deliver. The default overload goes
 * through the filter one, and the single-name overload through the list one.
 */
#include "analytics/routing/EventsReporter.h"

#include <string>

namespace Statistics {

EventsReporter::EventsReporter(std::vector<std::shared_ptr<IEventsReporter>> reporters,
                               NetworksFilter defaultFilter)
    : ReportersFanOut(std::move(reporters), std::move(defaultFilter)) {}

void EventsReporter::LogEvent(std::string_view eventName, const IReporter::Parameters* parameters) {
    LogEvent(DefaultFilter(), eventName, parameters);
}

void EventsReporter::LogEvent(const NetworksFilter& filter, std::string_view eventName,
                              const IReporter::Parameters* parameters) {
    // The lambda refers to this call's arguments, so it must not be kept after LogEvent returns.
    Deliver(filter, eventName, [&](IEventsReporter& reporter, const NetworkList& networks) {
        reporter.LogEvent(networks, eventName, parameters);
    });
}

void EventsReporter::LogEvent(const NetworkList& networks, std::string_view eventName,
                              const IReporter::Parameters* parameters) {
    // Reporters get the list that Deliver hands back, not the caller's argument directly.
    Deliver(networks, eventName, [&](IEventsReporter& reporter, const NetworkList& chosen) {
        reporter.LogEvent(chosen, eventName, parameters);
    });
}

void EventsReporter::LogEvent(std::string_view network, std::string_view eventName,
                              const IReporter::Parameters* parameters) {
    // The name is copied into a temporary one-element list that lasts until the inner call
    // returns.
    LogEvent(NetworkList{std::string(network)}, eventName, parameters);
}

}  // namespace Statistics
