/*
 * Presents the attribution service through the common diagnostics interface. State and settings
 * are read from or passed to the shared AdjustService, so the answers follow it as it changes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/services/AdjustService.h"
#include "analytics/services/IDiagnostics.h"
#include "di/Deps.h"
#include "platform/analytics/AnalyticsRecord.h"

namespace Statistics {

class AdjustDiagnostics final : public IDiagnostics {
public:
    static constexpr std::string_view LogsFilter = "Adjust";

    using Inject = di::Deps<AdjustService>;
    // The service must not be null, as the methods use it without a check.
    explicit AdjustDiagnostics(std::shared_ptr<AdjustService> service) : m_Service(std::move(service)) {}

    std::string Name() const override { return std::string(AdjustService::Name); }
    // Passes the token through Mask, so callers do not get the raw value from here.
    std::optional<std::string> SdkKey() const override {
        return platform::AnalyticsRecord::Mask(m_Service->AppToken());
    }
    bool IsInitialized() const override { return m_Service->IsInitialized(); }
    bool IsLogsAvailable() const override { return false; }
    std::optional<std::string> GetLogsFilter() const override { return std::string(LogsFilter); }
    // Only stores the level in the service; a client that is already started is not told.
    void SetVerboseLogging(bool isVerboseLogging) override { m_Service->SetVerboseLogging(isVerboseLogging); }

private:
    std::shared_ptr<AdjustService> m_Service;
};

}  // namespace Statistics
