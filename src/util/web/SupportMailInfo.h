#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "platform/ApplicationInfo.h"
#include "platform/DeviceInfo.h"
#include "util/web/IBuildNumber.h"
#include "util/web/IPlayerIdentity.h"

namespace ProjectUtils {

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
