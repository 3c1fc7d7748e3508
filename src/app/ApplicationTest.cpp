/*
 * Runs the whole program inside the test process and judges it from outside: by its exit code, by
 * the text on two string streams and by the PNG it saves. Each test passes through the fixture's
 * Run, which hands RunApplication a fake environment whose data folder is a temporary one, so this
 * must be set before Run is called. The picture tests load the file back and compare it with
 * StartScreen's own rectangles and colours; those count Y up from the bottom while picture rows
 * count down, so each lookup turns Y over.
 */
#include "app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/StartScreen.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Files.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/TempFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// Compares red, green and blue and ignores alpha. It steps four bytes per pixel, so the surface
// must be in RGBA32 order, and it checks no bounds. Rows are found by pitch, as a row may be
// padded beyond its width.
bool Same(const SDL_Surface& s, int x, int y, engine::Rgba c) {
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return p[0] == c.R && p[1] == c.G && p[2] == c.B;
}

// Turns the area's Y over before scanning: on a picture 844 high, an area from Y 700 to 720 covers
// rows 124 to 143. Rows are clamped to the picture but columns are not, so the area must lie
// within its width.
int CountOther(const SDL_Surface& s, engine::Rect canvasArea, engine::Rgba c) {
    int count = 0;
    int top = s.h - static_cast<int>(canvasArea.YMax());
    int bottom = s.h - static_cast<int>(canvasArea.Y);
    for (int y = std::max(0, top); y < std::min(s.h, bottom); ++y) {
        for (int x = static_cast<int>(canvasArea.X); x < static_cast<int>(canvasArea.XMax()); ++x) {
            count += Same(s, x, y, c) ? 0 : 1;
        }
    }
    return count;
}

class ApplicationTest : public ::testing::Test {
protected:
    // Each run has a data folder of its own: runs in parallel would otherwise meet on the user's
    // folder and its lock, and a test must not touch the player's saves.
    void SetUp() override {
        // The setting outlives the fixture, so TearDown has to switch it back on for the tests
        // that follow.
        engine::Log::SetConsoleEnabled(false);
        m_Environment.Set(std::string(platform::DataFolder::HomeVariable), m_Data.Path().string());
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    int Run(std::vector<std::string> args) {
        return RunApplication("lifesim", args, m_Environment, m_Out, m_Err);
    }

    platform::testing::TempFolder m_Data;
    platform::testing::FakeEnvironment m_Environment;  // no display
    std::ostringstream m_Out;
    std::ostringstream m_Err;
};

TEST_F(ApplicationTest, ScreenshotShowsTheStartScreen) {
    // The process id keeps test processes that run side by side from writing the same file.
    auto path =
        std::filesystem::temp_directory_path() / ("lifesim-start-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(Run({"--screenshot", path.string(), "--frames", "3"}), 0) << m_Err.str();

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    // Removed before the checks, so that a picture that fails to load is not left behind.
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load with another pixel layout, such as three bytes per pixel, which Same would
    // misread.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);

    // A screenshot is the window at the canvas's own size.
    EXPECT_EQ(shot->w, 390);
    EXPECT_EQ(shot->h, 844);
    EXPECT_TRUE(Same(*shot, 0, 0, StartScreen::BackgroundColour));
    EXPECT_TRUE(Same(*shot, 389, 843, StartScreen::BackgroundColour));
    engine::Vector2 panel = StartScreen::PanelRect.Center();
    EXPECT_TRUE(Same(*shot, static_cast<int>(panel.X), shot->h - static_cast<int>(panel.Y),
                     StartScreen::PanelColour));
    engine::Vector2 bar = StartScreen::BarRect.Center();
    EXPECT_TRUE(Same(*shot, static_cast<int>(bar.X), shot->h - static_cast<int>(bar.Y),
                     StartScreen::BarBackgroundColour));
    // Text is not compared letter by letter: more than 200 pixels off the background show that
    // something was drawn there.
    EXPECT_GT(CountOther(*shot, StartScreen::TitleArea, StartScreen::BackgroundColour), 200) << "the title";
    EXPECT_GT(CountOther(*shot, {StartScreen::PanelRect.X + 20, StartScreen::StatusBaseline, 260, 20},
                         StartScreen::PanelColour),
              50)
        << "the status line";
    SDL_FreeSurface(shot);
}

TEST_F(ApplicationTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheSavesAlone) {
    platform::testing::TempFolder folder;
    m_Environment.Set(std::string(platform::DataFolder::HomeVariable), folder.Path().string());
    const std::string life = R"({"Character":{"Name":"Kim"},"Revision":3})";
    ASSERT_TRUE(platform::WriteFileAtomically(folder.Path() / "Save", life));
    // Must stay alive across Run, which is expected to find the folder taken. Both takers are in
    // one process here, so the lock has to refuse a second holder even within the same process.
    const platform::DataFolderLock running(folder.Path());
    ASSERT_EQ(running.GetStatus(), platform::DataFolderLock::Status::Held);

    EXPECT_EQ(Run({"--screenshot", (folder.Path() / "shot.png").string(), "--frames", "3"}), 1);
    EXPECT_THAT(m_Err.str(), HasSubstr("already running"));
    EXPECT_THAT(m_Err.str(), HasSubstr(folder.Path().string()));
    EXPECT_EQ(platform::ReadFile(folder.Path() / "Save"), life);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order. The expected list also relies on the lock's file
    // name sorting before "Save", and it shows that the refused run wrote no shot.png.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{std::string(platform::DataFolderLock::FileName), "Save"}));
}

TEST_F(ApplicationTest, HelpPrintsUsage) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(m_Out.str(), HasSubstr("Usage: lifesim"));
    EXPECT_TRUE(m_Err.str().empty());
}

// The bad value stops the parsing, so the missing --screenshot is not what gets reported. Both the
// message and the usage go to the error stream here, while --help writes its usage to the other
// one.
TEST_F(ApplicationTest, BadArgumentsAreRefusedWithUsage) {
    EXPECT_EQ(Run({"--frames", "x"}), 2);
    EXPECT_THAT(m_Err.str(), HasSubstr("--frames"));
    EXPECT_THAT(m_Err.str(), HasSubstr("Usage: lifesim"));
}

TEST_F(ApplicationTest, VideoThatCannotStartIsAnErrorNotACrash) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer is only
    // compared with null, to tell a variable that was unset from one that was empty.
    std::string saved = previous != nullptr ? previous : "";
    ::setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
    // SDL reads the process's own variables while RunApplication is given the fake environment, so
    // both must name the same driver.
    m_Environment.Set("SDL_VIDEODRIVER", "nosuchdriver");
    int code = Run({"--screenshot", "/tmp/never-written.png"});
    if (previous != nullptr) {
        ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(code, 1);
    EXPECT_THAT(m_Err.str(), HasSubstr("Cannot start the video system"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

}  // namespace
}  // namespace app
