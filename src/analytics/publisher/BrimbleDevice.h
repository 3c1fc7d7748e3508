#pragma once

#include <memory>
#include <string>

#include "platform/AdvertisingId.h"
#include "platform/Clocks.h"
#include "platform/ScreenConfiguration.h"

namespace Common::BrimbleAnalytics {

// What the library stamps on every event of the device and the application, and its clocks.
struct BrimbleDevice {
    std::string AppVersion;
    std::string BundleId;
    std::string InstallSource;  // the installer package name
    std::string DeviceModel;
    std::string SystemVersion;
    std::string Language;  // the system language's name, e.g. "English"
    platform::ScreenConfiguration Screen;
    std::shared_ptr<const platform::IAdvertisingIdClient> Advertising;
    std::shared_ptr<const platform::ILocalClock> LocalClock;
    // Seconds since the application started.
    std::shared_ptr<const platform::IRealClock> RealClock;
};

}  // namespace Common::BrimbleAnalytics
