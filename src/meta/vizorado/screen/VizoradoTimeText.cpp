/*
 * Turns a time span into minutes and seconds for display, with a negative span shown as 00:00.
 */
#include "meta/vizorado/screen/VizoradoTimeText.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace VizoradoView {

std::string FormatMinutesSeconds(platform::TimeSpan time) {
    const double seconds = std::chrono::duration<double>(time).count();
    // 119.2 seconds becomes 120, shown as 02:00, while the 1e-6 keeps 60.0000001 from becoming 61.
    const long long whole = seconds > 0.0 ? static_cast<long long>(std::ceil(seconds - 1e-6)) : 0;
    char text[24];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

}  // namespace VizoradoView
