/*
 * Checks two guided moments of the game by their pixels: the opening story and the bank's lesson.
 * Each fixture skips the usual start and brings the game to its own point, one into the story
 * scene through the new-game form, the other into a life whose lessons are still open. The story
 * test looks for the bubble, words and face against known colours. The bank test has no fixed
 * colours for the blackout, so it compares a picture from before the lesson with one taken during
 * it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/SteppedServerTime.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/tasks/TasksQueue.h"
#include "util/time/IServerTime.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

constexpr Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr Rgba Room{0xF3, 0xE3, 0xC8, 0xFF};
constexpr Rgba ButtonBlue{0x3A, 0x86, 0xFF, 0xFF};

// The intro story drawn offscreen: a fresh game's new life opens it.
class StoryScreenshotTest : public testing::GameScreenshotTest {
protected:
    // Calls the SetUp of OffscreenWidgetTest directly, past that of GameScreenshotTest, and then
    // starts the game itself, because this test needs the new-game form and the story that follows
    // it.
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        StartDrawnGame();
        ASSERT_TRUE(m_Game->TickUntilScene("NewGameScene"));
        // One more tick after the scene appears, before its controls are tapped.
        m_Game->Tick();
        m_Game->Tap("Canvas/Characters/Woman");
        m_Game->Type("Canvas/Panel/NameField", "Kim");
        m_Game->Tap("Canvas/Panel/StartButton");
        ASSERT_TRUE(m_Game->TickUntilScene("PlotTutorial", 20));
    }
};

// Set LIFESIM_STORY_SCREENSHOT=<file.png> to keep the picture.
TEST_F(StoryScreenshotTest, TheFatherTalksInAWhiteBubbleOverTheRoom) {
    // The Continue button shows only after the story's opening has played; the next line makes
    // sure of it before the tap.
    m_Game->Tick(90);
    ASSERT_TRUE(m_Game->Find("Canvas/Continue")->IsActiveSelf());
    m_Game->Tap("Canvas/Continue");
    m_Game->Tick(5);
    auto shot = Shot("LIFESIM_STORY_SCREENSHOT");
    const engine::Rect frame = ScreenRect("Canvas/TalkBubble/Frame");
    EXPECT_TRUE(NearColour(PixelAt(*shot, frame.X + 8.0f, frame.Y + frame.Height / 2.0f), White, 8))
        << "the bubble";
    const engine::Rect text = ScreenRect("Canvas/TalkBubble/Frame/Text");
    // The bubble is white, so the pixels that differ from white in the text's box are its letters.
    EXPECT_GT(Differing(*shot, text, White), 50) << "its words";
    // A fixed point near the left edge at mid height, away from the bubble and the figures, where
    // only the wall colour should be.
    EXPECT_TRUE(NearColour(PixelAt(*shot, 5.0f, 440.0f), Room, 8)) << "the room around";
    const engine::Rect head = ScreenRect("Canvas/Father/Head");
    // Compared with the room's colour, because a head that was not drawn would leave the room
    // showing through.
    EXPECT_GT(Differing(*shot, head, Room), 200) << "the father's face";
    const engine::Rect skip = ScreenRect("Canvas/Skip");
    EXPECT_FALSE(NearColour(PixelAt(*shot, skip.X + 4.0f, skip.Y + skip.Height / 2.0f), Room, 8))
        << "the skip button";
}

// The bank's lesson drawn offscreen: its message, then the blackout with the bank button lit.
class BankLessonScreenshotTest : public testing::GameScreenshotTest {
protected:
    // A new life whose later lessons, the bank's among them, are still ahead of the player.
    void SetUp() override {
        // Skips the SetUp of GameScreenshotTest as well, so that the life starts with its later
        // lessons unmet.
        OffscreenWidgetTest::SetUp();
        StartDrawnGame();
        ASSERT_TRUE(m_Game->StartNewLife("Kim"));
        m_Game->Tick(30);
    }
    void BeforeStart() override {
        // Bound before the game starts, so that its services resolve this clock from the
        // beginning.
        m_Game->Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(
            std::make_shared<ProjectUtils::Testing::SteppedServerTime>());
    }
};

// Set LIFESIM_BANK_LESSON_SCREENSHOT=<file.png> to keep the picture of the lit button.
TEST_F(BankLessonScreenshotTest, TheMessageThenTheLitBankButton) {
    di::Container& project = m_Game->Game->GetContexts().Project();
    // Leaves the first introductions behind, so they do not stand in the way of the bank's lesson.
    ProjectUtils::Testing::PassFirstIntros(project);
    m_Game->Tick(5);
    constexpr const char* Button = "Canvas/MainView/Content/BankButton";
    // The reference picture must be taken before the lesson starts; the lit and darkened points
    // are both judged against it.
    auto before = m_Renderer->ReadPixels();
    const engine::Rect button = ScreenRect(Button);
    // Just 4 pixels below the button's top edge, which keeps the sample on the button's fill and
    // off its label.
    const Rgba lit = PixelAt(*before, button.X + button.Width / 2.0f, button.Y + 4.0f);
    const Rgba corner = PixelAt(*before, 5.0f, 500.0f);

    // The item has to be active before the queue is told to run, as the lesson's message is
    // expected from that task.
    project.Resolve<GameCore::IItemsNameProcessor>()->Activate("Marital1");
    project.Resolve<GameTasks::TasksQueue>()->StartNextTask("MainOnEnter");
    m_Game->Tick(40);
    constexpr const char* Message = "Canvas/DialogLayer/PopUpLayer/OldBankTutorialDialogPanel";
    ASSERT_NE(m_Game->Find(Message), nullptr);
    auto message = m_Renderer->ReadPixels();
    const engine::Rect accept = ScreenRect(std::string(Message) + "/Accept");
    EXPECT_TRUE(
        NearColour(PixelAt(*message, accept.X + 6.0f, accept.Y + accept.Height / 2.0f), ButtonBlue, 20))
        << "the message's accept button";

    m_Game->Tap(std::string(Message) + "/Accept");
    m_Game->Tick(40);
    auto shot = Shot("LIFESIM_BANK_LESSON_SCREENSHOT");
    // The button's rectangle was measured before the lesson and is used again here, so the check
    // also relies on the button staying in place.
    EXPECT_TRUE(NearColour(PixelAt(*shot, button.X + button.Width / 2.0f, button.Y + 4.0f), lit, 12))
        << "the bank button stays lit";
    const Rgba dark = PixelAt(*shot, 5.0f, 500.0f);
    // Adding the channels gives a simple brightness: a corner of 243, 227, 200 sums to 670, and
    // any darker shade of it sums to less.
    EXPECT_LT(static_cast<int>(dark.R) + dark.G + dark.B, static_cast<int>(corner.R) + corner.G + corner.B)
        << "the rest is darkened";
}

}  // namespace
}  // namespace app
