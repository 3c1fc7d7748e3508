/*
 * Declares the product-analytics calls as an interface, with properties passed as ordered_json so
 * that object keys keep the order in which the caller added them.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// The product-analytics client.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;
    virtual void Start(std::string_view apiKey, bool trackSessionEvents) = 0;
    // Properties as given, a null value for none.
    virtual void LogEvent(std::string_view eventName, const nlohmann::ordered_json& properties) = 0;
    virtual void SetUserProperties(const nlohmann::ordered_json& properties) = 0;
    // No currency is passed, so an implementation that reports one has to settle on it itself.
    virtual void LogRevenue(std::string_view productId, int quantity, double price,
                            std::string_view revenueType) = 0;
    virtual void SetVerboseLogging(bool isVerboseLogging) = 0;
};

}  // namespace platform
