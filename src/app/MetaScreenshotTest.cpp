/*
 * Checks what the rocket features look like by comparing a rendered picture with the live widget
 * layout. A test first puts the game's services into the state it needs, then moves to the wanted
 * scene and lets it settle, and only then takes its shot. Widget rectangles are read after the
 * shot with no tick in between, so layout and picture describe the same moment. Two kinds of
 * picture check are used: one pixel near an expected colour, and a count of pixels that differ
 * from the background, which shows that something was really drawn there.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/testing/GameScreenshotTest.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "engine/GameObject.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/ISceneTransfer.h"
#include "meta/finale/IAnimationInfo.h"
#include "meta/model/MetaData.h"
#include "meta/model/QuestList.h"
#include "meta/spaceport/SpacePort.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace app {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// Also serves as the prefix for the button's children, which is why it is wrapped in std::string
// before a suffix is added: two C strings can't be joined with +.
constexpr const char* Button = "Canvas/MainView/Content/MetaButton";
constexpr const char* BuildPanel = "Canvas/DialogLayer/PopUpLayer/SpacePortDialogPanel2";
// The background that the panel's parts are counted against. If the panel changes colour, this
// must follow, or every pixel would differ and the "drawn" checks would pass on an empty panel.
constexpr Rgba Cream{0xFF, 0xF8, 0xEC, 0xFF};

// The rocket's way in and the spaceport's build offer, drawn offscreen in a new life.
class MetaScreenshotTest : public testing::GameScreenshotTest {
protected:
    // Edges may touch, so a rectangle lies inside itself, but there is no tolerance: a part that
    // sticks out by a fraction of a pixel fails.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
               inner.Y + inner.Height <= outer.Y + outer.Height;
    }
};

// Nothing is activated or paid for here, so the button is seen as a new life has it, with its
// Locked child on.
TEST_F(MetaScreenshotTest, TheMainScreenShowsTheLockedRocketButtonOnTheScreen) {
    auto shot = Shot("LIFESIM_META_BUTTON_SCREENSHOT");
    ASSERT_NE(m_Game->Find(Button), nullptr);
    const engine::Rect button = ScreenRect(Button);
    EXPECT_TRUE(Inside(button, {0.0f, 0.0f, 390.0f, ScreenHeight}));
    ASSERT_TRUE(m_Game->Find(std::string(Button) + "/Locked")->IsActiveInHierarchy());
    // The locked face, the rocket over it and the lock in its corner.
    EXPECT_TRUE(NearColour(PixelAt(*shot, button.X + 3.0f, button.Y + button.Height / 2.0f),
                           Rgba{0xE4, 0xDE, 0xD4, 0xFF}, 12));
    // Both parts are measured against the locked face's own colour, the one just sampled at the
    // left edge. More than 20 pixels must differ, so a part that is placed correctly but not
    // painted still fails.
    for (const char* part : {"/Locked/Icon", "/Locked/Lock"}) {
        SCOPED_TRACE(part);
        const engine::Rect r = ScreenRect(std::string(Button) + part);
        EXPECT_TRUE(Inside(r, button));
        EXPECT_GT(Differing(*shot, r, Rgba{0xE4, 0xDE, 0xD4, 0xFF}), 20) << "drawn";
    }
}

TEST_F(MetaScreenshotTest, TheRocketButtonsBadgeShowsInItsCornerWhenTheSpaceportCanBeBuilt) {
    // Needed for the way in to open; without it the first test finds the button locked.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<GameCore::Balance>()->Set(ProjectUtils::BigNumber(300'000'000.0));
    Resolve<MetaIntegration::StarsBalance>()->Set(25);
    // Posted once the activation, money and stars are all in place, so that the update answers to
    // the full state and not to a half-set one. The ticks after it give the badge time to show
    // before the shot.
    Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    m_Game->Tick(30);
    auto shot = Shot("LIFESIM_META_BADGE_SCREENSHOT");
    const std::string badge = std::string(Button) + "/Meta/Marker/Badge";
    ASSERT_TRUE(m_Game->Find(badge)->IsActiveInHierarchy());
    const engine::Rect button = ScreenRect(Button);
    const engine::Rect dot = ScreenRect(badge);
    // The whole badge has to fit in the button, while the colour is sampled at the badge's middle,
    // away from its edges.
    EXPECT_TRUE(Inside(dot, button));
    EXPECT_TRUE(NearColour(PixelAt(*shot, dot.X + dot.Width / 2.0f, dot.Y + dot.Height / 2.0f),
                           Rgba{0xE5, 0x39, 0x35, 0xFF}, 12))
        << "the red dot over the rocket";
}

TEST_F(MetaScreenshotTest, TheSpaceportsBuildOfferShowsItsPriceAndButtonsInsideThePanel) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<GameCore::Balance>()->Set(ProjectUtils::BigNumber(300'000'000.0));
    // Exactly the number that the message is searched for below; change the two together.
    Resolve<MetaIntegration::StarsBalance>()->Set(20);
    m_Game->Tick(3);
    m_Game->Tap(Button);
    // Stops the test if the scene never comes, since the paths looked up afterwards belong to it.
    ASSERT_TRUE(m_Game->TickUntilScene("Meta"));
    m_Game->Tick(30);
    ASSERT_NE(m_Game->Find(BuildPanel), nullptr);
    auto shot = Shot("LIFESIM_SPACEPORT_BUILD_SCREENSHOT");
    const engine::Rect panel = ScreenRect(BuildPanel);
    EXPECT_TRUE(Inside(panel, {0.0f, 0.0f, 390.0f, ScreenHeight}));
    // Sampled 10 in from the left edge and halfway down. This also proves that Cream really is the
    // panel's background, which the counts in the loop below depend on.
    EXPECT_TRUE(NearColour(PixelAt(*shot, panel.X + 10.0f, panel.Y + panel.Height / 2.0f), Cream));
    const std::string message =
        m_Game->Find(std::string(BuildPanel) + "/Message")->GetComponent<engine::widgets::Text>()->GetText();
    EXPECT_NE(message.find("20 stars"), std::string::npos) << message;
    for (const char* part : {"/Title", "/Icon", "/Message", "/Build", "/Cancel"}) {
        SCOPED_TRACE(part);
        const engine::Rect r = ScreenRect(std::string(BuildPanel) + part);
        EXPECT_TRUE(Inside(r, panel));
        EXPECT_GT(Differing(*shot, r, Cream), 20) << "drawn";
    }
    // The sample is 6 right and 20 down from the button's corner rather than in its middle, where
    // the ink of a caption could be hit instead of the fill.
    EXPECT_TRUE(NearColour(PixelAt(*shot, ScreenRect(std::string(BuildPanel) + "/Build").X + 6.0f,
                                   ScreenRect(std::string(BuildPanel) + "/Build").Y + 20.0f),
                           Rgba{0x3A, 0x86, 0xFF, 0xFF}))
        << "the build button's blue";
}

TEST_F(MetaScreenshotTest, TheGradePanelShowsEveryGradeWithItsPriceOverTheRocket) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    // Starts with the port already built, so the tap leads to the rocket and its hammers without
    // going through the build offer.
    Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    Resolve<MetaIntegration::StarsBalance>()->Set(14);
    m_Game->Tick(3);
    m_Game->Tap(Button);
    ASSERT_TRUE(m_Game->TickUntilScene("Meta"));
    m_Game->Tick(30);
    engine::GameObject* hammers = m_Game->Find("Canvas/World/Hammers");
    // Guards the GetChild(0) that follows. The hammer is taken by index and tapped through its own
    // path, so its name doesn't matter, but the three grades expected below belong to whichever
    // part comes first.
    ASSERT_GT(hammers->GetChildCount(), 0);
    m_Game->Tap(hammers->GetChild(0)->GetPath());
    m_Game->Tick(60);
    auto shot = Shot("LIFESIM_META_GRADES_SCREENSHOT");
    const engine::Rect screen{0.0f, 0.0f, 390.0f, ScreenHeight};
    engine::GameObject* grades = m_Game->Find("Canvas/SelectPanel/Grades");
    ASSERT_TRUE(grades->IsActiveInHierarchy());
    int shown = 0;
    for (int i = 0; i < grades->GetChildCount(); ++i) {
        engine::GameObject& grade = *grades->GetChild(i);
        // Inactive children are passed over, so the count is of the grades on show and not of the
        // slots in the panel. The child's own flag is enough, because the parent was just found
        // active in the hierarchy.
        if (!grade.IsActiveSelf()) {
            continue;
        }
        ++shown;
        SCOPED_TRACE(i);
        const engine::Rect r = ScreenRect(grade);
        EXPECT_TRUE(Inside(r, screen));
        // Each part must lie in its grade and the grade on the screen, so the parts are on the
        // screen as well.
        for (const char* part : {"Icon", "Cost"}) {
            const engine::Rect inner = ScreenRect(*grade.Find(part));
            EXPECT_TRUE(Inside(inner, r)) << part;
            EXPECT_GT(Differing(*shot, inner, Cream), 10) << part << " drawn";
        }
    }
    EXPECT_EQ(shown, 3) << "the nozzles' three grades";
    for (const char* part :
         {"Canvas/SelectPanel/Apply", "Canvas/SelectPanel/Cancel", "Canvas/SelectPanel/Bubble"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(Inside(ScreenRect(part), screen));
    }
    EXPECT_FALSE(m_Game->Find("Canvas/BottomMenu")->IsActiveInHierarchy())
        << "the panel takes the menu's place";
    // The mast still stands above the panel.
    EXPECT_TRUE(NearColour(PixelAt(*shot, 80.0f, 300.0f), Rgba{0x8D, 0x6E, 0x63, 0xFF}));
}

TEST_F(MetaScreenshotTest, TheSkyBehindTheRocketHasItsStarsAndAPassingAirplane) {
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
    m_Game->Tick(3);
    m_Game->Tap(Button);
    ASSERT_TRUE(m_Game->TickUntilScene("Meta"));
    m_Game->Find("Canvas/Sky/Airplane")->GetComponent<engine::Animator>()->Play("Airplane_flight1");
    // The shot must catch the airplane in mid-flight: 180 ticks after Play its whole rectangle has
    // to be on the screen. A change to the clip's length or path may call for another number here.
    m_Game->Tick(3 * 60);
    auto shot = Shot("LIFESIM_META_SKY_SCREENSHOT");
    const Rgba sky{0x1B, 0x27, 0x45, 0xFF};
    // The tolerance of 40 is looser than elsewhere but can't mistake sky for star: the red channel
    // alone is 255 in the star and 27 in the sky.
    for (const char* star : {"Canvas/Sky/Star3", "Canvas/Sky/Star4", "Canvas/Sky/Star7"}) {
        SCOPED_TRACE(star);
        const engine::Rect r = ScreenRect(star);
        EXPECT_TRUE(NearColour(PixelAt(*shot, r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f),
                               Rgba{0xFF, 0xF3, 0xB0, 0xFF}, 40))
            << "a pale star on the evening sky";
    }
    const engine::Rect plane = ScreenRect("Canvas/Sky/Airplane/Plane");
    EXPECT_TRUE(Inside(plane, {0.0f, 0.0f, 390.0f, ScreenHeight})) << "on its way across";
    EXPECT_GT(Differing(*shot, plane, sky), 20) << "the airplane drawn";
    // A fixed spot that must stay clear of stars and airplane. It also confirms the sky colour
    // that the airplane's pixels were counted against.
    EXPECT_TRUE(NearColour(PixelAt(*shot, 200.0f, 20.0f), sky)) << "the sky itself between them";
}

TEST_F(MetaScreenshotTest, TheFinalesLastFrameShowsTheLandedRocketTheCharactersAndTheWayOn) {
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    // Must come before the loop: with no items to walk over, no grade would be bought and the
    // rocket would have nothing chosen.
    meta->FillIfEmpty(*Resolve<Meta::RocketLogic::QuestList>());
    for (auto& item : meta->GradableItems) {
        // The flags and SelectedGrade are set to the same first grade, so that the item's
        // selection agrees with what it marks as bought and set.
        item.Grades.front().IsBought = true;
        item.Grades.front().IsSetted = true;
        item.SelectedGrade = item.Grades.front().Key;
    }
    // Reported before the scene is opened, since the checks below are for the finale's last frame
    // and not for the flight before it.
    Resolve<FinaleScene::IAnimationInfo>()->OnAnimationCompleted();
    Resolve<ProjectUtils::ISceneTransfer>()->OpenFinaleScene(true);
    ASSERT_TRUE(m_Game->TickUntilScene("Finale"));
    m_Game->Tick(30);
    auto shot = Shot("LIFESIM_FINALE_SCREENSHOT");
    const engine::Rect screen{0.0f, 0.0f, 390.0f, ScreenHeight};
    constexpr Rgba Landing{0xFF, 0x8A, 0x65, 0xFF};
    EXPECT_TRUE(NearColour(PixelAt(*shot, 4.0f, ScreenHeight / 2.0f), Landing)) << "the last frame's ground";
    const engine::Rect body = ScreenRect("Canvas/World/Rocket/Body");
    EXPECT_TRUE(Inside(body, screen));
    // Half of the body's area must differ from the ground, a far stricter demand than the 20
    // pixels used for small parts: a body of 100 by 200 would need more than 10,000 differing
    // pixels.
    EXPECT_GT(Differing(*shot, body, Landing), static_cast<int>(body.Width * body.Height) / 2)
        << "the body drawn";
    for (const char* part :
         {"Canvas/Characters/Title", "Canvas/Characters/Astronaut", "Canvas/Characters/Friend",
          "Canvas/Characters/CrossPromo", "Canvas/Characters/NewLifeButton"}) {
        SCOPED_TRACE(part);
        const engine::Rect r = ScreenRect(part);
        EXPECT_TRUE(Inside(r, screen));
        EXPECT_GT(Differing(*shot, r, Landing), 20) << "drawn";
    }
    EXPECT_TRUE(NearColour(PixelAt(*shot, ScreenRect("Canvas/Characters/NewLifeButton").X + 6.0f,
                                   ScreenRect("Canvas/Characters/NewLifeButton").Y + 20.0f),
                           Rgba{0x3A, 0x86, 0xFF, 0xFF}))
        << "the new life's blue button";
}

}  // namespace
}  // namespace app
