/*
 * Shows the mobile analytics service to the development tools, passing reads and the logging
 * switch straight to the shared service.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/services/FirebaseService.h"
#include "analytics/services/IDiagnostics.h"
#include "di/Deps.h"
#include "platform/analytics/AnalyticsRecord.h"

namespace Statistics {

class FirebaseDiagnostics final : public IDiagnostics {
public:
    static constexpr std::string_view LogsFilter = "FA";

    using Inject = di::Deps<FirebaseService>;
    explicit FirebaseDiagnostics(std::shared_ptr<FirebaseService> service) : m_Service(std::move(service)) {}

    std::string Name() const override { return std::string(FirebaseService::Name); }
    std::optional<std::string> SdkKey() const override {
        // GetApiKey gives empty text while the service is inactive, so this check is what lets the
        // tools tell "no key yet" from a masked key.
        if (!m_Service->IsInitialized()) {
            return std::nullopt;
        }
        return platform::AnalyticsRecord::Mask(m_Service->GetApiKey());
    }
    bool IsInitialized() const override { return m_Service->IsInitialized(); }
    bool IsLogsAvailable() const override { return false; }
    std::optional<std::string> GetLogsFilter() const override { return std::string(LogsFilter); }
    // Not tied to the active state: the service passes the level to its client even before the
    // dependency check has answered.
    void SetVerboseLogging(bool isVerboseLogging) override { m_Service->SetVerboseLogging(isVerboseLogging); }

private:
    std::shared_ptr<FirebaseService> m_Service;
};

}  // namespace Statistics
