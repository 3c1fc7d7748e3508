/*
 * Presents the product-analytics service through the common diagnostics interface and adds the
 * region found by IP lookup. The service is required, while the region manager is optional and its
 * absence simply means no region.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/services/AmplitudeService.h"
#include "analytics/services/IDiagnostics.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "online/region/RegionManager.h"

namespace Statistics {

class AmplitudeDiagnostics final : public IDiagnostics {
public:
    static constexpr std::string_view LogsFilter = "Amplitude";

    using Inject = di::Deps<AmplitudeService, di::Optional<ProjectUtils::RegionManager>>;
    AmplitudeDiagnostics(std::shared_ptr<AmplitudeService> service,
                         di::Optional<ProjectUtils::RegionManager> region)
        : m_Service(std::move(service)), m_Region(std::move(region)) {}

    std::string Name() const override { return std::string(AmplitudeService::Name); }
    std::optional<std::string> SdkKey() const override;
    // False may also mean that Init ran but the player's region did not qualify.
    bool IsInitialized() const override { return m_Service->IsInitialized(); }
    bool IsLogsAvailable() const override { return true; }
    std::optional<std::string> GetLogsFilter() const override { return std::string(LogsFilter); }
    // Takes effect at once on a running client; otherwise the service keeps the value for its
    // start.
    void SetVerboseLogging(bool isVerboseLogging) override { m_Service->SetVerboseLogging(isVerboseLogging); }
    // The region from the IP lookup; none when the region is the device's.
    std::optional<std::string> GetIPBasedRegion() const;

private:
    std::shared_ptr<AmplitudeService> m_Service;
    // Has to be tested before use, as GetIPBasedRegion does.
    di::Optional<ProjectUtils::RegionManager> m_Region;
};

}  // namespace Statistics
