/*
 * Turns the argument list into a CommandLine in one pass from left to right and builds the usage
 * text. Parsing reports trouble through Error and stops at the first bad argument, so the other
 * fields then hold only what was read before it.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <fmt/format.h>

namespace app {

namespace {

constexpr int MaxFrames = 1000000;

// Accepts only text that is a number from end to end: "12x" leaves a rest, "+5" and " 5" do not
// parse, and a value too large for int gives an error. "0" and "1000001" parse but fall outside
// the range.
std::optional<int> ParseFrames(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > MaxFrames) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine result;
    // Kept apart from the value, because "--frames 3" equals the default and could not be told
    // from no option at all.
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.Help = true;
        } else if (arg == "--quit-in-game") {
            result.QuitInGame = true;
        } else if (arg == "--screenshot" || arg == "--frames") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.Error = fmt::format("{} needs a value", arg);
                return result;
            }
            // Moves past the value, so the loop does not read it as an argument of its own. If an
            // option is repeated, the last value stands.
            const std::string& value = args[++i];
            if (arg == "--screenshot") {
                result.ScreenshotPath = value;
            } else if (auto frames = ParseFrames(value)) {
                result.ScreenshotFrames = *frames;
                framesGiven = true;
            } else {
                result.Error =
                    fmt::format("--frames wants a whole number from 1 to {}, not '{}'", MaxFrames, value);
                return result;
            }
        } else {
            result.Error = fmt::format("unknown argument '{}'", arg);
            return result;
        }
    }
    // Checked after the loop, so "--frames 5 --screenshot a.png" is as good as the other order. A
    // request for help lifts the rule.
    if (framesGiven && !result.ScreenshotPath && !result.Help) {
        result.Error = "--frames goes with --screenshot";
    }
    return result;
}

std::string CommandLine::Usage(std::string_view program) {
    return fmt::format(
        "Usage: {0} [--screenshot FILE [--frames N]] [--quit-in-game]\n"
        "\n"
        "Without arguments, opens the game's window and runs until it is closed.\n"
        "\n"
        "  --screenshot FILE  run N frames (without a display), save what the window shows\n"
        "                     to FILE as PNG, then exit\n"
        "  --frames N         frames to run before the screenshot (default {1})\n"
        "  --quit-in-game     exit once the first frame of the game scene is shown\n"
        "  --help             show this text\n",
        program, DefaultScreenshotFrames);
}

}  // namespace app
