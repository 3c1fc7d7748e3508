#pragma once

#include <string>
#include <string_view>

#include "platform/Settings.h"

namespace ProjectUtils {

// The keys of the outside services, read from the settings (empty by default). They are handed to
// the services when those exist and are never logged or shown.
struct SdkKeys {
    static constexpr std::string_view BannerAdUnitIdSetting = "AppLovinBannerAdUnitId";
    static constexpr std::string_view AmplitudeApiKeySetting = "AmplitudeApiKey";
    static constexpr std::string_view AdjustAppTokenSetting = "AdjustAppToken";
    static constexpr std::string_view AppLovinSdkKeySetting = "AppLovinSdkKey";

    std::string BannerAdUnitId;
    std::string AmplitudeApiKey;
    std::string AdjustAppToken;
    std::string AppLovinSdkKey;

    static SdkKeys Read(const platform::ISettings& settings);
};

}  // namespace ProjectUtils
