#pragma once

#include <optional>

namespace platform {

// The device's screen as the platform describes it.
struct ScreenConfiguration {
    // The screen layout bits of the platform's configuration (size class under the mask 15);
    // none when the configuration cannot be read.
    std::optional<int> ScreenLayout;
    int Width = 0;  // pixels
    int Height = 0;
    float Dpi = 0;

    // A desktop window stands in as a normal-size (2) screen of 1280 x 720 at 96 dpi.
    static ScreenConfiguration StandIn() { return {2, 1280, 720, 96.0f}; }
};

}  // namespace platform
