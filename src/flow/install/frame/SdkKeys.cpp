#include "flow/install/frame/SdkKeys.h"

namespace ProjectUtils {

SdkKeys SdkKeys::Read(const platform::ISettings& settings) {
    SdkKeys keys;
    keys.BannerAdUnitId = settings.GetString(BannerAdUnitIdSetting);
    keys.AmplitudeApiKey = settings.GetString(AmplitudeApiKeySetting);
    keys.AdjustAppToken = settings.GetString(AdjustAppTokenSetting);
    keys.AppLovinSdkKey = settings.GetString(AppLovinSdkKeySetting);
    keys.AdjustPurchaseToken = settings.GetString(AdjustPurchaseTokenSetting);
    keys.AdjustCrossPromoToken = settings.GetString(AdjustCrossPromoTokenSetting);
    keys.CrossPromoStoreHost = settings.GetString(CrossPromoStoreHostSetting);
    return keys;
}

std::string SdkKeys::AdjustJobTokenSetting(std::string_view jobName) {
    std::string setting(AdjustJobTokenSettingPrefix);
    for (const char c : jobName) {
        setting += c == '.' ? '_' : c;
    }
    return setting;
}

}  // namespace ProjectUtils
