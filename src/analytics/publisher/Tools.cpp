/*
 * Checks event keys, reads the advertising id and tells tablets from phones. None of the helpers
 * keeps state between calls.
 */
#include "analytics/publisher/Tools.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

bool Tools::IsKeyHasUpperCase(std::string_view key) {
    if (key.empty()) {
        engine::Log::Error(fmt::format("[AnalyticsEvent] Key cannot be null or empty: {}", key));
        return true;
    }
    // Only A to Z counts here, so digits, underscores and non-ASCII bytes pass.
    if (std::any_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        engine::Log::Error("[AnalyticController] Key must be lowercase");
        return true;
    }
    return false;
}

std::string Tools::GetAdvertiserId(const platform::IAdvertisingIdClient& client) {
    try {
        return client.GetId();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{} {}", typeid(e).name(), e.what()));
        return {};
    }
}

double Tools::DeviceDiagonalSizeInInches(const platform::ScreenConfiguration& screen) {
    if (screen.Dpi <= 0) {
        return 0;
    }
    // Pixels over dots per inch give inches: 1200 by 1920 at 240 is 5 by 8, a diagonal of about
    // 9.4.
    const double width = screen.Width / screen.Dpi;
    const double height = screen.Height / screen.Dpi;
    return std::sqrt(width * width + height * height);
}

bool Tools::IsTablet(const platform::ScreenConfiguration& screen) {
    if (screen.ScreenLayout) {
        engine::Log::Info("from configuration");
        // The mask keeps the low four bits, so higher layout flags cannot affect the comparison.
        return (*screen.ScreenLayout & ScreenSizeMask) >= LargeScreenSize;
    }
    engine::Log::Info("exc: the configuration cannot be read");
    const int longer = std::max(screen.Width, screen.Height);
    const int shorter = std::min(screen.Width, screen.Height);
    // Whole-number division: 1920 by 1200 gives 1 and can be a tablet, 2400 by 1080 gives 2 and
    // cannot. A zero side gives 0 instead of a division by zero.
    const int ratio = shorter == 0 ? 0 : longer / shorter;
    return DeviceDiagonalSizeInInches(screen) > TabletDiagonalInches && ratio < 2;
}

}  // namespace Common::BrimbleAnalytics
