#include "flow/install/frame/SdkKeys.h"

namespace ProjectUtils {

SdkKeys SdkKeys::Read(const platform::ISettings& settings) {
    SdkKeys keys;
    keys.BannerAdUnitId = settings.GetString(BannerAdUnitIdSetting);
    keys.AmplitudeApiKey = settings.GetString(AmplitudeApiKeySetting);
    keys.AdjustAppToken = settings.GetString(AdjustAppTokenSetting);
    keys.AppLovinSdkKey = settings.GetString(AppLovinSdkKeySetting);
    return keys;
}

}  // namespace ProjectUtils
