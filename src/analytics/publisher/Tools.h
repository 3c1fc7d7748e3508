#pragma once

#include <string>
#include <string_view>

#include "platform/AdvertisingId.h"
#include "platform/ScreenConfiguration.h"

namespace Common::BrimbleAnalytics {

struct Tools {
    static constexpr float TabletDiagonalInches = 6.5f;
    static constexpr int LargeScreenSize = 3;
    static constexpr int ScreenSizeMask = 15;

    // True, with an error logged, for an empty key or one with an upper-case letter.
    static bool IsKeyHasUpperCase(std::string_view key);
    // The empty text, logged, when the client fails.
    static std::string GetAdvertiserId(const platform::IAdvertisingIdClient& client);
    static bool IsTablet(const platform::ScreenConfiguration& screen);
    static double DeviceDiagonalSizeInInches(const platform::ScreenConfiguration& screen);
};

}  // namespace Common::BrimbleAnalytics
