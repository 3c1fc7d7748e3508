/*
 * Forwards each feature report to the matching fan-out without naming networks, which leaves the
 * choice to that fan-out.
 */
#include "analytics/routing/ReporterAdapter.h"

#include <stdexcept>

namespace Statistics {

ReporterAdapter::ReporterAdapter(std::shared_ptr<EventsReporter> eventsReporter,
                                 std::shared_ptr<UserPropsReporter> userPropsReporter)
    : m_EventsReporter(std::move(eventsReporter)), m_UserPropsReporter(std::move(userPropsReporter)) {
    // Tests the members, because the parameters were moved from in the initialiser list and are
    // empty by now.
    if (!m_EventsReporter || !m_UserPropsReporter) {
        throw std::invalid_argument("ReporterAdapter: both fan-outs are required");
    }
}

void ReporterAdapter::LogEvent(std::string_view eventName, const Parameters& parameters) {
    // The fan-out takes a pointer that may be null, but from here it never is, even for an empty
    // map.
    m_EventsReporter->LogEvent(eventName, &parameters);
}

void ReporterAdapter::SetUserProps(const UserProps& properties) {
    m_UserPropsReporter->SetUserProps(properties);
}

}  // namespace Statistics
