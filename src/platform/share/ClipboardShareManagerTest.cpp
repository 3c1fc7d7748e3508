/*
 * Checks the share manager against scripted clipboards and against SDL's own with no video
 * started, looking at both the completion's answer and the log.
 */
#include "platform/share/ClipboardShareManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

TEST(ClipboardShareManagerTest, TheCompletionHearsTheClipboardsAnswerAndTheLogNeverTheText) {
    struct Case {
        std::string Name;
        ClipboardShareManager::Clipboard Clipboard;
        bool Shared;
    };
    // A clipboard that throws and one that is missing must both report false, just like a plain
    // refusal.
    const Case cases[] = {
        {"taken", [](const std::string&) { return true; }, true},
        {"refused", [](const std::string&) { return false; }, false},
        {"failed", [](const std::string&) -> bool { throw std::runtime_error("no display"); }, false},
        {"none", nullptr, false},
    };
    for (const Case& c : cases) {
        testing::LogCapture log;
        ClipboardShareManager share(c.Clipboard);
        std::optional<bool> result;
        // Goes through the interface's default ShareURL into ShareText, so this covers links too.
        share.ShareURL("https://invite.example.com/secret-id", [&](bool shared) { result = shared; });
        EXPECT_EQ(result, c.Shared) << c.Name;
        EXPECT_FALSE(log.Contains("secret-id")) << c.Name;
        share.ShareText("no completion", nullptr);
    }
}

TEST(ClipboardShareManagerTest, WithoutAWindowTheDesktopClipboardRefuses) {
    ClipboardShareManager share;
    // Starts empty, so a completion that never ran is told apart from one that heard false.
    std::optional<bool> result;
    share.ShareText("x", [&](bool shared) { result = shared; });
    EXPECT_EQ(result, false);
}

}  // namespace
}  // namespace platform
