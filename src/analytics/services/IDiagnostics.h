#pragma once

#include <optional>
#include <string>

namespace Statistics {

// What the development tools read of one analytics service. Keys are given masked.
class IDiagnostics {
public:
    virtual ~IDiagnostics() = default;
    virtual std::string Name() const = 0;
    // The key or id the client was started with, masked; none while there is none.
    virtual std::optional<std::string> SdkKey() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLogsAvailable() const = 0;
    // The device-log tag of the client's lines; none when it has none.
    virtual std::optional<std::string> GetLogsFilter() const = 0;
    virtual void SetVerboseLogging(bool isVerboseLogging) = 0;
};

}  // namespace Statistics
