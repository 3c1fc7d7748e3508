#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The mobile analytics client: typed event parameters, text user properties.
class IMobileAnalytics {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;
    using Properties = std::vector<std::pair<std::string, std::string>>;

    virtual ~IMobileAnalytics() = default;
    // The result comes later, on the main thread: whether the client's dependencies are there.
    virtual void CheckDependencies(std::function<void(bool available)> onResult) = 0;
    virtual void LogEvent(std::string_view eventName, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Several at once, in order; a client without a batch of its own sets them one by one.
    virtual void SetUserProperties(const Properties& properties) {
        for (const auto& [name, value] : properties) {
            SetUserProperty(name, value);
        }
    }
    // "Verbose" .. "Assert".
    virtual void SetLogLevel(std::string_view level) = 0;
    // The key of the client's default app; empty when none is configured.
    virtual std::string ApiKey() const = 0;
};

}  // namespace platform
