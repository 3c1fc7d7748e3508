/*
 * Turns an impression's revenue into a Firebase event with the ad's source, unit and format, its
 * value scaled by a fixed multiplier.
 */
#include "analytics/purchases/FirebaseRevenueReporter.h"

#include <stdexcept>

namespace Statistics {

FirebaseRevenueReporter::FirebaseRevenueReporter(std::shared_ptr<EventsReporter> reporter,
                                                 std::string adPlatform, std::optional<std::string> eventName,
                                                 double multiplier)
    : m_Reporter(std::move(reporter)),
      m_AdPlatform(std::move(adPlatform)),
      m_EventName(std::move(eventName)),
      m_Multiplier(multiplier) {
    // Tests the members, because the parameters have already been moved from.
    if (!m_Reporter || m_AdPlatform.empty()) {
        throw std::invalid_argument("FirebaseRevenueReporter: the fan-out and the ad platform are required");
    }
}

void FirebaseRevenueReporter::Report(double revenue, const Ads::IAdInfo& adInfo) {
    const IReporter::Parameters parameters{
        {"ad_platform", m_AdPlatform},
        {"ad_source", adInfo.GetNetworkName()},
        {"ad_unit_name", adInfo.GetUnitIdentifier()},
        {"ad_format", adInfo.GetFormat()},
        {"value", m_Multiplier * revenue},
        {"currency", std::string(Price::USD)},
    };
    // Both branches are string views over lasting text, so no temporary string is made. A name
    // that is set but empty is still used.
    m_Reporter->LogEvent(Networks::Firebase, m_EventName ? std::string_view(*m_EventName) : DefaultEventName,
                         &parameters);
}

}  // namespace Statistics
