#pragma once

#include <memory>
#include <string>

#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/IAttribution.h"

namespace platform {

// Writes what the attribution service would receive; sends nothing, opens nothing. A deferred
// deep link can be given by the setting "AttributionDeferredDeepLink" for a test of that path.
class AttributionStandIn final : public IAttribution {
public:
    static constexpr std::string_view Service = "Attribution";
    static constexpr std::string_view DeferredDeepLinkSetting = "AttributionDeferredDeepLink";

    AttributionStandIn(std::shared_ptr<AnalyticsRecord> record, const ISettings& settings);

    void Start(const Config& config,
               std::function<void(const std::string& link)> onDeferredDeepLink) override;
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                        std::string_view adNetwork) override;
    void OpenDeepLink(std::string_view link) override;
    void OpenStorePage(std::string_view address) override;

private:
    std::shared_ptr<AnalyticsRecord> m_Record;
    std::string m_DeferredDeepLink;
};

}  // namespace platform
