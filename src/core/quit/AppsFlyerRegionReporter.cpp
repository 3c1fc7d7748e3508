/*
 * Passes an event on with no parameters when both optional services are bound and the region is
 * IP-based and US; otherwise the event is dropped, not kept for later.
 */
#include "core/quit/AppsFlyerRegionReporter.h"

namespace Statistics {

AppsFlyerRegionReporter::AppsFlyerRegionReporter(di::Optional<IAppsFlyerReporter> reporter,
                                                 di::Optional<IRegionQuery> region)
    : m_Reporter(std::move(reporter)), m_Region(std::move(region)) {}

void AppsFlyerRegionReporter::LogEvent(std::string_view eventName) {
    if (m_Reporter && m_Region && m_Region->IsIPBased() && m_Region->IsUSRegion()) {
        m_Reporter->LogEvent(eventName, {});
    }
}

}  // namespace Statistics
