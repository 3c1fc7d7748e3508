#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "render/Renderer.h"

namespace app {

// How the host opens its window and runs its loop.
struct HostOptions {
    std::string Title;
    // Set: save what the window shows after ScreenshotFrames frames, then end the loop.
    std::optional<std::string> ScreenshotPath;
    int ScreenshotFrames = 3;
    // Set: frames that begin in the scene of this name run back to back, each drawn, none waiting
    // for its deadline (start-up shows its progress without being slowed to the frame rate).
    std::optional<std::string> UnpacedScene;
    // Set: end the loop once the first frame of the scene of this name has been presented.
    std::optional<std::string> QuitAtScene;
    // 0: run until the window is closed.
    std::int64_t MaxFrames = 0;
    // Shrinks the phone-shaped window to fit a smaller screen. Screenshots keep the canvas size.
    bool FitToDisplay = true;
    bool VSync = false;
    std::string FontPath = std::string(engine::render::Renderer::DefaultFontPath);
    std::string EmojiFontPath = std::string(engine::render::Renderer::DefaultEmojiFontPath);
};

}  // namespace app
