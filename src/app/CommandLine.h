#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the player or a script asked for on the command line.
struct CommandLine {
    static constexpr int DefaultScreenshotFrames = 3;

    bool Help = false;
    // Set: run ScreenshotFrames frames without a display, save the window as PNG there, exit.
    std::optional<std::string> ScreenshotPath;
    int ScreenshotFrames = DefaultScreenshotFrames;
    // Set: exit once the first frame of the game scene has been shown (timing the start-up).
    bool QuitInGame = false;
    // Set when the arguments make no sense; the message says why.
    std::optional<std::string> Error;

    // args without the program name.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage(std::string_view program);
};

}  // namespace app
