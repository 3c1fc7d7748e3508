/*
 * Forwards events with text parameters to the events fan-out, addressed to a single network by
 * name.
 */
#include "analytics/routing/AppsFlyerReporterAdapter.h"

#include <stdexcept>

namespace Statistics {

AppsFlyerReporterAdapter::AppsFlyerReporterAdapter(std::shared_ptr<EventsReporter> eventsReporter,
                                                   std::string network)
    : m_EventsReporter(std::move(eventsReporter)), m_Network(std::move(network)) {
    if (!m_EventsReporter || m_Network.empty()) {
        throw std::invalid_argument("AppsFlyerReporterAdapter: the fan-out and the network are required");
    }
}

void AppsFlyerReporterAdapter::LogEvent(std::string_view eventName, const Parameters& parameters) {
    // Reporters expect a null map when there are no parameters, so an empty one is not passed on.
    if (parameters.empty()) {
        m_EventsReporter->LogEvent(std::string_view(m_Network), eventName, nullptr);
        return;
    }
    // Lives on the stack, so the pointer passed below is valid only until this call returns.
    IReporter::Parameters converted;
    for (const auto& [key, value] : parameters) {
        converted.InsertOrAssign(key, value);
    }
    m_EventsReporter->LogEvent(std::string_view(m_Network), eventName, &converted);
}

}  // namespace Statistics
