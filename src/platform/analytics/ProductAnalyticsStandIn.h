/*
 * Declares an implementation of the product-analytics interface whose only state is the record it
 * writes to.
 */
#pragma once

#include <memory>

#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/IProductAnalytics.h"

namespace platform {

// Writes what the product-analytics service would receive; sends nothing.
class ProductAnalyticsStandIn final : public IProductAnalytics {
public:
    static constexpr std::string_view Service = "ProductAnalytics";

    // Throws std::invalid_argument when the record is null.
    explicit ProductAnalyticsStandIn(std::shared_ptr<AnalyticsRecord> record);

    void Start(std::string_view apiKey, bool trackSessionEvents) override;
    void LogEvent(std::string_view eventName, const nlohmann::ordered_json& properties) override;
    void SetUserProperties(const nlohmann::ordered_json& properties) override;
    void LogRevenue(std::string_view productId, int quantity, double price,
                    std::string_view revenueType) override;
    void SetVerboseLogging(bool isVerboseLogging) override;

private:
    // Shared ownership keeps the record alive as long as this object, and lets others write to the
    // same one. It is not null once construction succeeds.
    std::shared_ptr<AnalyticsRecord> m_Record;
};

}  // namespace platform
