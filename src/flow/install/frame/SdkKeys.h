#pragma once

#include <string>
#include <string_view>

#include "ads/mediation/AdsSettings.h"
#include "platform/Settings.h"

namespace ProjectUtils {

// The keys of the outside services, read from the settings (empty by default). They are handed to
// the services when those exist and are never logged or shown.
struct SdkKeys {
    static constexpr std::string_view BannerAdUnitIdSetting = Ads::AdsSettings::BannerAdUnitIdSetting;
    static constexpr std::string_view AmplitudeApiKeySetting = "AmplitudeApiKey";
    static constexpr std::string_view AdjustAppTokenSetting = "AdjustAppToken";
    static constexpr std::string_view AppLovinSdkKeySetting = Ads::AdsSettings::SdkKeySetting;
    // The attribution service's event tokens: purchases, the cross-promotion and one per listed
    // job ("AdjustJobToken" + the job's name with "_" for ".", as "AdjustJobTokenJob1_3").
    static constexpr std::string_view AdjustPurchaseTokenSetting = "AdjustPurchaseToken";
    static constexpr std::string_view AdjustCrossPromoTokenSetting = "AdjustCrossPromoToken";
    static constexpr std::string_view AdjustJobTokenSettingPrefix = "AdjustJobToken";
    // The host of the app store's pages the cross-promotion leads to.
    static constexpr std::string_view CrossPromoStoreHostSetting = "CrossPromoStoreHost";

    std::string BannerAdUnitId;
    std::string AmplitudeApiKey;
    std::string AdjustAppToken;
    std::string AppLovinSdkKey;
    std::string AdjustPurchaseToken;
    std::string AdjustCrossPromoToken;
    std::string CrossPromoStoreHost;

    // The setting of one job's attribution token.
    static std::string AdjustJobTokenSetting(std::string_view jobName);

    static SdkKeys Read(const platform::ISettings& settings);
};

}  // namespace ProjectUtils
