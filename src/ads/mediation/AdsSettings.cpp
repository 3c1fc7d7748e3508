/*
 * Copies the ad settings into one value, turning the two cascade entries from comma lists into
 * vectors with SplitList.
 */
#include "ads/mediation/AdsSettings.h"

namespace Ads {

AdsSettings AdsSettings::Read(const platform::ISettings& settings) {
    AdsSettings read;
    read.SdkKey = settings.GetString(SdkKeySetting);
    read.BannerAdUnitId = settings.GetString(BannerAdUnitIdSetting);
    read.InterstitialAdUnitId = settings.GetString(InterstitialAdUnitIdSetting);
    read.RewardedVideoAdUnitId = settings.GetString(RewardedVideoAdUnitIdSetting);
    read.CascadeInterstitialAdUnitIds = SplitList(settings.GetString(CascadeInterstitialAdUnitIdsSetting));
    read.CascadeRewardedVideoAdUnitIds = SplitList(settings.GetString(CascadeRewardedVideoAdUnitIdsSetting));
    return read;
}

std::vector<std::string> AdsSettings::SplitList(std::string_view list) {
    std::vector<std::string> ids;
    std::string current;
    // Trims spaces at both ends and drops an entry that is blank: " b" has begin and end at 1, so
    // substr takes one character. Spaces inside an entry stay.
    auto flush = [&] {
        const auto begin = current.find_first_not_of(' ');
        if (begin != std::string::npos) {
            const auto end = current.find_last_not_of(' ');
            ids.push_back(current.substr(begin, end - begin + 1));
        }
        current.clear();
    };
    for (const char c : list) {
        if (c == ',') {
            flush();
        } else {
            current += c;
        }
    }
    // The last entry has no comma after it, so it would be lost without this call.
    flush();
    return ids;
}

}  // namespace Ads
