/*
 * Owns the decision whether product analytics runs at all, and lends out the client. Init makes
 * that decision once from the region query; the reporter and the diagnostics then follow
 * IsInitialized.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Optional.h"
#include "frame/services/IService.h"
#include "frame/session/IRegionQuery.h"
#include "platform/analytics/IProductAnalytics.h"

namespace Statistics {

// The product-analytics service: active only for a player the IP lookup placed in the United
// States at start-up.
class AmplitudeService final : public ProjectUtils::IService {
public:
    static constexpr std::string_view Name = "Amplitude";

    AmplitudeService(std::shared_ptr<platform::IProductAnalytics> client, di::Optional<IRegionQuery> region,
                     std::string apiKey);

    std::int32_t Order() const override { return 1; }
    void Init(Completion completion) override;

    // Means active, not merely that Init was called: it stays false after Init for a player
    // outside the region.
    bool IsInitialized() const { return m_IsInitialized; }
    void SetVerboseLogging(bool isVerboseLogging);
    const std::string& ApiKey() const { return m_ApiKey; }
    // Returns the client even while inactive, so callers have to check IsInitialized first.
    platform::IProductAnalytics& Client() const { return *m_Client; }

private:
    std::shared_ptr<platform::IProductAnalytics> m_Client;
    di::Optional<IRegionQuery> m_RegionManager;
    std::string m_ApiKey;
    bool m_IsInitialized = false;
    bool m_IsVerboseLogging = false;
};

}  // namespace Statistics
