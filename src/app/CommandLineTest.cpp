/*
 * Feeds argument lists to CommandLine::Parse and checks the fields it fills in, along with the
 * text that Usage returns. Good input must leave Error unset, and each option is then checked
 * through its own field. Bad input goes through one parameterised test, which looks for a telling
 * part of the message rather than its full wording.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLineTest, NoArgumentsRunsTheWindow) {
    CommandLine c = CommandLine::Parse({});
    EXPECT_FALSE(c.Error);
    EXPECT_FALSE(c.Help);
    EXPECT_FALSE(c.ScreenshotPath);
    EXPECT_FALSE(c.QuitInGame);
}

TEST(CommandLineTest, QuitInGame) {
    CommandLine c = CommandLine::Parse({"--quit-in-game"});
    ASSERT_FALSE(c.Error);
    EXPECT_TRUE(c.QuitInGame);
    EXPECT_NE(CommandLine::Usage("lifesim").find("--quit-in-game"), std::string::npos);
}

TEST(CommandLineTest, ScreenshotWithAndWithoutFrames) {
    CommandLine c = CommandLine::Parse({"--screenshot", "out.png"});
    ASSERT_FALSE(c.Error);
    EXPECT_EQ(c.ScreenshotPath, "out.png");
    EXPECT_EQ(c.ScreenshotFrames, CommandLine::DefaultScreenshotFrames);

    // The options come in the opposite order here, and the path holds a space that must survive as
    // part of one argument.
    c = CommandLine::Parse({"--frames", "10", "--screenshot", "a b.png"});
    ASSERT_FALSE(c.Error);
    EXPECT_EQ(c.ScreenshotPath, "a b.png");
    EXPECT_EQ(c.ScreenshotFrames, 10);
}

TEST(CommandLineTest, Help) {
    EXPECT_TRUE(CommandLine::Parse({"--help"}).Help);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).Help);
    std::string usage = CommandLine::Usage("lifesim");
    EXPECT_NE(usage.find("--screenshot FILE"), std::string::npos);
    EXPECT_NE(usage.find("--frames N"), std::string::npos);
}

struct BadCase {
    std::vector<std::string> Args;
    const char* MessagePart;
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrorTest, SaysWhatIsWrong) {
    CommandLine c = CommandLine::Parse(GetParam().Args);
    // This has to be an assertion that stops the test, since the next line dereferences Error.
    ASSERT_TRUE(c.Error);
    EXPECT_NE(c.Error->find(GetParam().MessagePart), std::string::npos) << *c.Error;
}

// The frame counts cover zero, a negative number, trailing letters and 99999999999, which is too
// large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineErrorTest,
    ::testing::Values(BadCase{{"--bogus"}, "--bogus"}, BadCase{{"--screenshot"}, "needs a value"},
                      BadCase{{"--screenshot", ""}, "needs a value"},
                      BadCase{{"--screenshot", "a.png", "--frames"}, "needs a value"},
                      BadCase{{"--screenshot", "a.png", "--frames", "0"}, "'0'"},
                      BadCase{{"--screenshot", "a.png", "--frames", "-3"}, "'-3'"},
                      BadCase{{"--screenshot", "a.png", "--frames", "3x"}, "'3x'"},
                      BadCase{{"--screenshot", "a.png", "--frames", "99999999999"}, "99999999999"},
                      BadCase{{"--frames", "3"}, "goes with --screenshot"}));

}  // namespace
}  // namespace app
