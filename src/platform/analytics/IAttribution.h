#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The attribution client.
class IAttribution {
public:
    struct Config {
        std::string AppToken;
        std::string Environment;
        std::string LogLevel;
        bool AllowSuppressLogLevel = false;
    };
    struct Money {
        double Amount = 0;
        std::string Currency;
    };
    struct Event {
        std::string Token;
        std::vector<std::pair<std::string, std::string>> CallbackParameters;
        std::optional<Money> Revenue;
        std::string ProductId;
    };

    virtual ~IAttribution() = default;
    // `onDeferredDeepLink` gets the link of an install that came through one.
    virtual void Start(const Config& config,
                       std::function<void(const std::string& link)> onDeferredDeepLink) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                                std::string_view adNetwork) = 0;
    // An incoming link the client should open.
    virtual void OpenDeepLink(std::string_view link) = 0;
    // The app store's page of another app.
    virtual void OpenStorePage(std::string_view address) = 0;
};

}  // namespace platform
