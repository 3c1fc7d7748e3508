#pragma once

#include <memory>

#include "engine/resources/Resources.h"
#include "platform/ApplicationInfo.h"
#include "platform/Clocks.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/culture/LanguagePreference.h"

namespace ProjectUtils {

// What the device gives the game; bound into the root container ahead of the root list.
struct PlatformServices {
    std::shared_ptr<engine::Resources> Resources;
    std::shared_ptr<platform::DataFolder> DataFolder;
    std::shared_ptr<platform::ISettings> Settings;
    std::shared_ptr<platform::ILocalClock> LocalClock;
    std::shared_ptr<platform::IRealClock> RealClock;
    // The operating system's boot clock when left empty.
    std::shared_ptr<platform::IBootClock> BootClock;
    std::shared_ptr<platform::ILanguagePreference> Languages;
    std::shared_ptr<platform::IAudioOutput> Audio;
    std::shared_ptr<platform::IUrlOpener> UrlOpener;
    platform::ApplicationInfo Application = platform::ApplicationInfo::Current();
    platform::DeviceInfo Device;
};

}  // namespace ProjectUtils
