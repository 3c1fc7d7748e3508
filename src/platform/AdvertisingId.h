#pragma once

#include <string>

namespace platform {

// The platform's advertising identifier client.
class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;
    // Throws when the platform's client cannot be reached.
    virtual std::string GetId() const = 0;
};

// A desktop has no advertising identifier: the all-zero one a phone gives when tracking is limited.
class AdvertisingIdStandIn final : public IAdvertisingIdClient {
public:
    static constexpr const char* LimitedId = "00000000-0000-0000-0000-000000000000";
    std::string GetId() const override { return LimitedId; }
};

}  // namespace platform
