#pragma once

#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ProjectUtils {

// One URLManager for the whole game whose "Support" location is a mail to the support mailbox
// (the setting "SupportMailAddress"), and the support mail's facts. Needs IUrlOpener,
// platform::ISettings, platform::ApplicationInfo and platform::DeviceInfo.
class URLManagerInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view SupportMailAddressSetting = "SupportMailAddress";

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
