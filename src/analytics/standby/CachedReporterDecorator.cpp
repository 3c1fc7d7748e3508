/*
 * Queues reports while caching is on and passes them straight through otherwise. Flush empties
 * both queues whatever the flag says and leaves the flag alone, so going live takes both a flush
 * and SetCacheEnabled(false); events still queued when caching is turned off wait for the next
 * Flush.
 */
#include "analytics/standby/CachedReporterDecorator.h"

#include <stdexcept>

namespace Statistics {

CachedReporterDecorator::CachedReporterDecorator(std::shared_ptr<IReporter> reporter)
    : m_Reporter(std::move(reporter)) {
    if (!m_Reporter) {
        throw std::invalid_argument("CachedReporterDecorator: the reporter is required");
    }
}

void CachedReporterDecorator::LogEvent(std::string_view eventName, const Parameters& parameters) {
    if (m_IsCacheEnabled) {
        m_Events.push_back({std::string(eventName), parameters});
    } else {
        m_Reporter->LogEvent(eventName, parameters);
    }
}

void CachedReporterDecorator::SetUserProps(const UserProps& properties) {
    if (!m_IsCacheEnabled) {
        m_Reporter->SetUserProps(properties);
        return;
    }
    for (const auto& [key, value] : properties) {
        m_Props.InsertOrAssign(key, value);
    }
}

void CachedReporterDecorator::Flush() {
    if (!m_Props.empty()) {
        // Moved out before the call, so properties arriving during it land in an emptied map.
        const UserProps props = std::move(m_Props);
        m_Props.Clear();
        m_Reporter->SetUserProps(props);
    }
    const std::vector<Event> events = std::move(m_Events);
    m_Events.clear();
    for (const Event& event : events) {
        m_Reporter->LogEvent(event.Name, event.Parameters);
    }
}

}  // namespace Statistics
