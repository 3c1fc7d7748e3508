#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"

namespace Ads {

// The ad units and the service key, read from the settings (empty by default). The key is a
// secret: it goes to the service only, never to a log, a save or a panel.
struct AdsSettings {
    static constexpr std::string_view SdkKeySetting = "AppLovinSdkKey";
    static constexpr std::string_view BannerAdUnitIdSetting = "AppLovinBannerAdUnitId";
    static constexpr std::string_view InterstitialAdUnitIdSetting = "AppLovinDefaultInterstitialAdUnitId";
    static constexpr std::string_view RewardedVideoAdUnitIdSetting = "AppLovinDefaultRewardedVideoAdUnitId";
    // Comma lists, tried in order.
    static constexpr std::string_view CascadeInterstitialAdUnitIdsSetting =
        "AppLovinCascadeInterstitialAdUnitIds";
    static constexpr std::string_view CascadeRewardedVideoAdUnitIdsSetting =
        "AppLovinCascadeRewardedVideoAdUnitIds";
    // The hosts of the store-version gate, under the one rule for server hosts.
    static constexpr std::string_view StoreLookupHostSetting = "StoreLookupHost";
    static constexpr std::string_view StoreVersionHostSetting = "StoreVersionHost";
    // The app store's games page that the development cross-promotion opens; empty opens nothing.
    static constexpr std::string_view CrossPromoGamesPageSetting = "CrossPromoGamesPageUrl";

    std::string SdkKey;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedVideoAdUnitId;
    std::vector<std::string> CascadeInterstitialAdUnitIds;
    std::vector<std::string> CascadeRewardedVideoAdUnitIds;

    static AdsSettings Read(const platform::ISettings& settings);
    // "a, b,,c" gives a, b and c.
    static std::vector<std::string> SplitList(std::string_view list);
};

}  // namespace Ads
