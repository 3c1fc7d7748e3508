#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "platform/ApplicationInfo.h"
#include "platform/DeviceInfo.h"

namespace ProjectUtils {

// The player's user id, as the online services know it; declared here because the support mail
// needs it and the online services stand on these utilities. Empty until the player is known.
class IPlayerIdentity {
public:
    virtual ~IPlayerIdentity() = default;
    virtual std::string GetUserID() const = 0;
};

// The build number of the diagnostics' build information.
class IBuildNumber {
public:
    virtual ~IBuildNumber() = default;
    virtual std::string GetBuildNumber() const = 0;
};

// What a support mail tells about the build, the device and the player.
class SupportMailInfo {
public:
    static constexpr std::string_view UnknownBuildNumber = "?";

    using Inject = di::Deps<platform::ApplicationInfo, platform::DeviceInfo, di::Optional<IBuildNumber>,
                            di::Optional<IPlayerIdentity>>;

    SupportMailInfo(std::shared_ptr<platform::ApplicationInfo> application,
                    std::shared_ptr<platform::DeviceInfo> device, di::Optional<IBuildNumber> buildNumber,
                    di::Optional<IPlayerIdentity> player);

    // "Version: v (build)\nDevice: name\nOS: system\nDeviceId: user id", not escaped.
    std::string GetBody() const;

private:
    std::shared_ptr<platform::ApplicationInfo> m_Application;
    std::shared_ptr<platform::DeviceInfo> m_Device;
    di::Optional<IBuildNumber> m_BuildNumber;
    di::Optional<IPlayerIdentity> m_PlayerInfo;
};

}  // namespace ProjectUtils
