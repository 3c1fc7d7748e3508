/*
 * Checks the tutorial overlay by comparing pictures of the main screen before and during a lesson.
 * The first test registers a small lesson of its own that points at the home button, and expects
 * the button lit, the surroundings dark, and the bubble and hand drawn. The second reaches the
 * food lesson by marking the earlier stages as passed and activating the items they lead to. In
 * both, the reference pixels must be read before the lesson starts, since the overlay changes
 * them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/UpdateDispatcher.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/tasks/TasksQueue.h"
#include "tutorial/overlay/TutorialLayerClient.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/testing/LessonStage.h"
#include "util/localization/TranslationTable.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The game scene of a new life drawn offscreen under the overlay of a stage that leads to the
// home button.
class TutorialScreenshotTest : public testing::GameScreenshotTest {
protected:
    static constexpr const char* Food = "Canvas/MainView/Bottom/BottomNavigation/Accommodation";

    // A point of the object, as fractions of its rectangle, in screen pixels from the top left.
    static std::array<float, 2> PointOf(engine::GameObject& object, float x, float y) {
        // Corner 0 has the lowest X and Y and corner 2 the highest, so y runs from the bottom up.
        // For a box from 100 to 200 in world Y, a fraction of 0.15 is 115, which becomes row 729
        // of 844.
        const auto c = object.GetRectTransform().GetWorldCorners();
        return {c[0].X + (c[2].X - c[0].X) * x, 844.0f - (c[0].Y + (c[2].Y - c[0].Y) * y)};
    }
};

TEST_F(TutorialScreenshotTest, TheBlackoutLeavesTheControlLitWithTheHandAndTheMessage) {
    di::Container& project = m_Game->Game->GetContexts().Project();
    engine::GameObject* food = m_Game->Find(Food);
    ASSERT_NE(food, nullptr);
    // Low in the button at its middle, so the sample stays on the control; the same point is read
    // again under the overlay.
    const auto lit = PointOf(*food, 0.5f, 0.15f);
    auto before = m_Renderer->ReadPixels();
    const Rgba control = PixelAt(*before, lit[0], lit[1]);
    const Rgba corner = PixelAt(*before, 5.0f, 300.0f);

    // The text is added before the lesson that uses it, so the message can find its words when it
    // opens.
    project.Resolve<LocalizationUtils::TranslationTable>()->Add("Tutorial", "Lesson1",
                                                                "Tap the home to find a place to live.");
    // Ties the lesson to the home button's object, which is the control that the blackout has to
    // leave lit.
    Tutorial::Testing::AddLesson(project, *food, "Lesson", "HomeButton");
    // Lets the new lesson settle for a tick before the queue is asked for the main screen's next
    // task.
    m_Game->Tick();
    project.Resolve<GameTasks::TasksQueue>()->StartNextTask("Main");
    m_Game->Tick(30);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_TUTORIAL_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }

    EXPECT_TRUE(NearColour(PixelAt(*shot, lit[0], lit[1]), control)) << "the highlighted control stays lit";
    // Two checks work together here: this one demands a clear change of more than the tolerance of
    // 20, and the sum below demands that the change is towards darker.
    EXPECT_FALSE(NearColour(PixelAt(*shot, 5.0f, 300.0f), corner, 20)) << "the rest is darkened";
    const Rgba dark = PixelAt(*shot, 5.0f, 300.0f);
    EXPECT_LT(static_cast<int>(dark.R) + dark.G + dark.B, static_cast<int>(corner.R) + corner.G + corner.B);

    engine::GameObject* bubble = m_Game->Find("Canvas/TutorialLayer/PopUpLayer/TutorialDialogPanel/Bubble");
    ASSERT_NE(bubble, nullptr);
    // Close to the bubble's left edge at half height, in the margin beside the text, where the
    // plain white fill shows.
    const auto inBubble = PointOf(*bubble, 0.08f, 0.5f);
    EXPECT_TRUE(NearColour(PixelAt(*shot, inBubble[0], inBubble[1]), Rgba{0xFF, 0xFF, 0xFF, 0xFF}, 8))
        << "the message's bubble";

    engine::GameObject* hand = m_Game->Find("Canvas/TutorialLayer/Pointer/Image");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsActiveInHierarchy());
    EXPECT_EQ(hand->GetComponent<engine::widgets::Image>()->GetSprite(), "tutorial_hand");
    const auto handMiddle = PointOf(*hand, 0.5f, 0.5f);
    // The hand lies over the blackout, so it is compared with the darkened pixel; a near match
    // would mean that only the blackout is there.
    EXPECT_FALSE(NearColour(PixelAt(*shot, handMiddle[0], handMiddle[1]), dark, 10)) << "the hand is drawn";
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// A new life at its third lesson: the food's introduction over the main screen, the rest dark.
TEST_F(TutorialScreenshotTest, TheFoodLessonIntroducesTheFoodOverTheMainScreen) {
    di::Container& project = m_Game->Game->GetContexts().Project();
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    // Clears whatever the fixture's start had marked, so that exactly the stages listed below
    // count as passed.
    progress->Reset();
    for (const char* stage : {"AccommodationIntro", "AccommodationOpen", "AccommodationOpened",
                              "AccommodationActivate", "Job1Intro", "Job1Activate"}) {
        progress->MarkStageAsPassed(stage);
    }
    // The picture is a temporary that lives until the end of this statement; the colour is copied
    // out, so nothing refers to it afterwards.
    const Rgba corner = PixelAt(*m_Renderer->ReadPixels(), 5.0f, 300.0f);
    // Activated after the reference pixel is read, because these items can let the food lesson
    // begin and darken the screen.
    for (const char* item : {"Accommodation1", "Job1.1"}) {
        project.Resolve<GameCore::IItemsNameProcessor>()->Activate(item);
    }
    // Runs what was posted to the dispatcher before the ticks that bring up the lesson.
    project.Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    m_Game->Tick(30);
    // Confirms that the right stage is running, so a failure in the progress is not mistaken for a
    // drawing fault.
    ASSERT_TRUE(progress->IsRunning("FoodIntro"));
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_FOOD_LESSON_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }

    engine::GameObject* message =
        m_Game->Find("Canvas/TutorialLayer/PopUpLayer/TutorialDialogPanel/Bubble/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::widgets::Text>()->GetText(),
              "Work makes you hungry. Good food keeps you healthy, so let's pick something to eat.");
    const Rgba dark = PixelAt(*shot, 5.0f, 300.0f);
    // Only the direction of the change is tested, so the exact strength of the blackout may change
    // without breaking this.
    EXPECT_LT(static_cast<int>(dark.R) + dark.G + dark.B, static_cast<int>(corner.R) + corner.G + corner.B)
        << "the main screen is darkened";
    engine::GameObject* bubble = m_Game->Find("Canvas/TutorialLayer/PopUpLayer/TutorialDialogPanel/Bubble");
    const auto inBubble = PointOf(*bubble, 0.08f, 0.5f);
    EXPECT_TRUE(NearColour(PixelAt(*shot, inBubble[0], inBubble[1]), Rgba{0xFF, 0xFF, 0xFF, 0xFF}, 8));
}

}  // namespace
}  // namespace app
