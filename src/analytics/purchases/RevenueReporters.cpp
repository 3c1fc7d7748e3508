/*
 * Sends ad revenue on to the analytics services, always labelled as US dollars. Firebase events go
 * through the events fan-out, addressed to that one network, while the Adjust and Facebook
 * reporters call their service's client directly. The two accumulated reporters for Firebase and
 * Adjust build the event name with the same function, so one name serves as event and as table
 * key.
 */
#include "analytics/purchases/RevenueReporters.h"

#include <stdexcept>

#include "analytics/routing/Product.h"

namespace Statistics {

FirebaseRevenueReporter::FirebaseRevenueReporter(std::shared_ptr<EventsReporter> reporter, std::string adPlatform,
                                                 std::optional<std::string> eventName, double multiplier)
    : m_Reporter(std::move(reporter)),
      m_AdPlatform(std::move(adPlatform)),
      m_EventName(std::move(eventName)),
      m_Multiplier(multiplier) {
    // Report uses the fan-out without a check, so a missing one is refused here, when the reporter
    // is built.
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
    m_Reporter->LogEvent(Networks::Firebase, m_EventName ? std::string_view(*m_EventName) : DefaultEventName,
                         &parameters);
}

void AdjustRevenueReporter::Report(double revenue, const Ads::IAdInfo& adInfo) {
    if (m_AdjustService && m_AdjustService->IsInitialized()) {
        m_AdjustService->Client().TrackAdRevenue(Source, revenue, Price::USD, adInfo.GetNetworkName());
    }
}

void FacebookRevenueReporter::Report(double revenue) {
    if (m_IsEnabled && m_Service && m_Service->IsInitialized()) {
        m_Service->Client().LogPurchase(revenue, Price::USD);
    } else {
        // Kept while switched off or while the service is not ready: 0.01 and then 0.02 add up to
        // 0.03.
        m_Revenue += revenue;
    }
}

void FacebookRevenueReporter::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    // Sends the held amount as a single purchase. If the service is not ready the sum stays, and
    // another call with true can send it.
    if (m_IsEnabled && m_Revenue > 0 && m_Service && m_Service->IsInitialized()) {
        m_Service->Client().LogPurchase(m_Revenue, Price::USD);
        // Cleared only after sending, so the same revenue is not sent again at the next switch.
        m_Revenue = 0;
    }
}

std::string FirebaseAccumulatedRevenueReporter::EventName(std::uint32_t impressionsCount, std::uint32_t retentionDay) {
    // 10 impressions and day 7 give reportRevenue_RV10_D7.
    return "reportRevenue_RV" + std::to_string(impressionsCount) + "_D" + std::to_string(retentionDay);
}

void FirebaseAccumulatedRevenueReporter::Report(double revenue, std::uint32_t impressionsCount,
                                                std::uint32_t retentionDay) {
    const IReporter::Parameters parameters{{"value", revenue}, {"currency", std::string(Price::USD)}};
    m_Reporter->LogEvent(Networks::Firebase, EventName(impressionsCount, retentionDay), &parameters);
}

void AdjustAccumulatedRevenueReporter::Report(double revenue, std::uint32_t impressionsCount,
                                              std::uint32_t retentionDay) {
    if (!m_AdjustService || !m_AdjustService->IsInitialized()) {
        return;
    }
    const auto token = m_Tokens.find(FirebaseAccumulatedRevenueReporter::EventName(impressionsCount, retentionDay));
    // A count and day without a token are skipped silently, so an empty table turns this reporter
    // off.
    if (token == m_Tokens.end()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = token->second;
    event.Revenue = platform::IAttribution::Money{revenue, std::string(Price::USD)};
    m_AdjustService->Client().TrackEvent(event);
}

void FacebookAccumulatedRevenueReporter::Report(double revenue, std::uint32_t, std::uint32_t) {
    if (m_Service) {
        m_Service->Client().LogPurchase(revenue, Price::USD);
    }
}

}  // namespace Statistics
