/*
 * Composes the plain text of a support mail from the application, the device and two optional
 * sources, the build number and the player. Escaping is left to whoever puts the text into an
 * address.
 */
#include "util/web/SupportMailInfo.h"

#include <memory>
#include <string>

#include "di/Optional.h"
#include "platform/ApplicationInfo.h"
#include "platform/DeviceInfo.h"
#include "util/web/IBuildNumber.h"
#include "util/web/IPlayerIdentity.h"
#include "values/Assert.h"

namespace ProjectUtils {

SupportMailInfo::SupportMailInfo(std::shared_ptr<platform::ApplicationInfo> application,
                                 std::shared_ptr<platform::DeviceInfo> device,
                                 di::Optional<IBuildNumber> buildNumber, di::Optional<IPlayerIdentity> player)
    : m_Application(std::move(application)),
      m_Device(std::move(device)),
      m_BuildNumber(std::move(buildNumber)),
      m_PlayerInfo(std::move(player)) {
    // GetBody dereferences these two without a check, so both are required; the optional ones are
    // tested there.
    DebugUtils::Assert::IsNotNull(m_Application);
    DebugUtils::Assert::IsNotNull(m_Device);
}

// Asks both optional sources anew on each call, so a user id that becomes known later appears in
// the next mail.
std::string SupportMailInfo::GetBody() const {
    const std::string build =
        m_BuildNumber ? m_BuildNumber->GetBuildNumber() : std::string(UnknownBuildNumber);
    const std::string userId = m_PlayerInfo ? m_PlayerInfo->GetUserID() : std::string();
    return "Version: " + m_Application->Version + " (" + build + ")\nDevice: " + m_Device->DeviceName +
           "\nOS: " + m_Device->OperatingSystem + "\nDeviceId: " + userId;
}

}  // namespace ProjectUtils
