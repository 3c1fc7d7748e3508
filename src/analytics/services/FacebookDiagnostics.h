/*
 * Shows the social service's state to the development tools, reading it afresh from the shared
 * service on each call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/services/FacebookService.h"
#include "analytics/services/IDiagnostics.h"
#include "di/Deps.h"
#include "platform/analytics/AnalyticsRecord.h"

namespace Statistics {

// The social client's verbose logging is not switched from here.
class FacebookDiagnostics final : public IDiagnostics {
public:
    using Inject = di::Deps<FacebookService>;
    explicit FacebookDiagnostics(std::shared_ptr<FacebookService> service) : m_Service(std::move(service)) {}

    std::string Name() const override { return std::string(FacebookService::Name); }
    // The id is read without asking whether the client is up, so the tools can get it before
    // start-up, unlike the Firebase entry, which gives none until active.
    std::optional<std::string> SdkKey() const override {
        return platform::AnalyticsRecord::Mask(m_Service->Client().AppId());
    }
    bool IsInitialized() const override { return m_Service->IsInitialized(); }
    bool IsLogsAvailable() const override { return false; }
    std::optional<std::string> GetLogsFilter() const override { return std::nullopt; }
    void SetVerboseLogging(bool) override {}

private:
    std::shared_ptr<FacebookService> m_Service;
};

}  // namespace Statistics
