/*
 * Checks what a player would see of a rocket part, by reading the sprite, layer, position and text
 * of real engine objects. The fixture loads a scene with one picture and one silhouette, and Make
 * wraps them in a visualisator with no mast animator or cooldown pool. Tests set the design before
 * the grade, since the design decides which picture a grade gets. Only the zoom test has to tick
 * the engine; the other results are there as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/scene/DisplayedRocketPart.h"
#include "meta/scene/FuelTankVisualisator.h"
#include "meta/scene/GradeButton.h"
#include "meta/scene/RocketPartVisualisator.h"
#include "meta/scene/ZoomAnimation.h"

namespace Meta::UI {
namespace {

using namespace std::chrono_literals;

// A part's picture and silhouette on a scene of their own.
class RocketPartVisualisationTest : public ::testing::Test {
protected:
    // The scene is registered before it is loaded, and the images need an active scene to hang in.
    RocketPartVisualisationTest() {
        engine.GetScenes().Register("Meta", [](engine::Scene&) {});
        engine.GetScenes().Load("Meta");
        engine::GameObject* root = engine.GetScenes().GetActiveScene().CreateObject("Rocket");
        Main = root->CreateChild("Main")->AddComponent<engine::widgets::Image>();
        Silhouette = root->CreateChild("Silhouette")->AddComponent<engine::widgets::Image>();
    }
    // The null animator means that SetGrade never waits for a mast, so a build completes within
    // the call.
    std::unique_ptr<RocketPartVisualisator> Make(PartDesign design, bool switchable) {
        RocketPartVisualisatorInfo info;
        info.Key = "Body";
        info.Design = design;
        info.IsSwitchable = switchable;
        info.RocketPartInfo.push_back({Main, Silhouette});
        return std::make_unique<RocketPartVisualisator>(info, nullptr, engine::Vector2{}, nullptr);
    }
    std::string Shown() const {
        return Main->GetGameObject().IsActiveSelf() ? Main->GetSprite() : std::string("<none>");
    }

    // Holds the scene that the two image pointers lead into, so they stay usable for the whole
    // test.
    engine::Engine engine;
    engine::widgets::Image* Main = nullptr;
    engine::widgets::Image* Silhouette = nullptr;
};

TEST_F(RocketPartVisualisationTest, ThePictureFollowsTheDesignAndTheGrade) {
    struct Case {
        PartDesign Design;
        bool IsSwitchable;
        RocketDesign Rocket;
        const char* Expected;
    };
    // The suffix depends on IsSwitchable and the rocket's design; the part's own design only
    // decides whether there is a picture at all. So Body2 becomes Body2_int for a switchable part
    // seen inside, and stays Body2 for a plain one.
    const Case cases[] = {
        {PartDesign::Both, true, RocketDesign::Exterior, "Rocket/Body2_ext"},
        {PartDesign::Both, true, RocketDesign::Interior, "Rocket/Body2_int"},
        {PartDesign::Both, false, RocketDesign::Interior, "Rocket/Body2"},
        {PartDesign::Exterior, true, RocketDesign::Exterior, "Rocket/Body2_ext"},
        {PartDesign::Exterior, true, RocketDesign::Interior, "<none>"},
        {PartDesign::Interior, false, RocketDesign::Exterior, "<none>"},
        {PartDesign::Interior, false, RocketDesign::Interior, "Rocket/Body2"},
    };
    for (const Case& c : cases) {
        auto part = Make(c.Design, c.IsSwitchable);
        part->SetRocketDesign(c.Rocket);
        part->SetGrade("Body2", false);
        EXPECT_EQ(Shown(), c.Expected)
            << static_cast<int>(c.Design) << c.IsSwitchable << static_cast<int>(c.Rocket);
    }
}

TEST_F(RocketPartVisualisationTest, APreviewShowsTheOtherGradeAndCancellingRestoresTheSelectedOne) {
    auto part = Make(PartDesign::Both, false);
    part->SetRocketDesign(RocketDesign::Exterior);
    int completions = 0;
    part->OnComplete().Add([&] { ++completions; });
    part->SetGrade("Body1", false);
    EXPECT_EQ(completions, 1) << "without a mast animation it completes at once";
    part->SetTemporaryGrade("Body3", 1h);
    EXPECT_EQ(Shown(), "Rocket/Body3");
    // The preview changes the picture but not the selected key, which is what cancelling relies
    // on.
    EXPECT_EQ(part->GradeKey(), "Body1");
    part->ReturnSelectedGrade();
    EXPECT_EQ(Shown(), "Rocket/Body1");
}

TEST_F(RocketPartVisualisationTest, AZoomablePreviewComesOverTheMastOnceAndGoesBackToItsLayer) {
    RocketPartVisualisatorInfo info;
    info.Key = "Windows";
    info.HasZoomAnimation = true;
    info.RocketPartInfo.push_back({Main, Silhouette});
    // Built by hand because Make offers neither the zoom flag nor a zoom point.
    RocketPartVisualisator part(info, nullptr, engine::Vector2{20.0f, -150.0f}, nullptr);
    part.SetRocketDesign(RocketDesign::Exterior);
    part.SetGrade("Windows1", false);
    auto* sorting = Main->GetGameObject().GetComponent<engine::SortingGroup>();
    ASSERT_NE(sorting, nullptr);
    EXPECT_EQ(sorting->GetSortingLayerName(), engine::SortingLayers::DefaultLayer);

    part.SetTemporaryGrade("Windows2", 1h);
    EXPECT_TRUE(part.IsZoomed());
    EXPECT_EQ(sorting->GetSortingLayerName(), ZoomAnimation::ZoomedLayer);
    // A second preview while zoomed must change only the picture.
    part.SetTemporaryGrade("Windows3", 1h);
    // 70 ticks of 1/60 s make about 1.17 s, time enough for the zoom to finish before the position
    // is read.
    for (int i = 0; i < 70; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(Main->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{20.0f, -150.0f}));
    EXPECT_FLOAT_EQ(Main->GetRectTransform().GetLocalScale().X, 1.0f + ZoomAnimation::ZoomSize)
        << "zoomed in once, not twice";

    part.ReturnSelectedGrade();
    EXPECT_FALSE(part.IsZoomed());
    // The layer is back as soon as the preview is cancelled, while the position is checked only
    // after more ticks.
    EXPECT_EQ(sorting->GetSortingLayerName(), engine::SortingLayers::DefaultLayer);
    for (int i = 0; i < 70; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(Main->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(Shown(), "Rocket/Windows1");
}

TEST_F(RocketPartVisualisationTest, TheSilhouetteShowsOnlyWhereNothingIsBuiltAndTheDesignAllowsIt) {
    auto part = Make(PartDesign::Interior, false);
    part->SetRocketDesign(RocketDesign::Exterior);
    // The flag is given while the part can't be seen, and the switch to the interior below shows
    // that it was kept.
    part->AllowToShowSilhouette(true);
    EXPECT_FALSE(Silhouette->GetGameObject().IsActiveSelf()) << "not seen outside";
    part->SetRocketDesign(RocketDesign::Interior);
    EXPECT_TRUE(Silhouette->GetGameObject().IsActiveSelf());
    part->SetGrade("Body1", false);
    EXPECT_FALSE(Silhouette->GetGameObject().IsActiveSelf()) << "the picture takes its place";
    part->AllowToShowSilhouette(false);
    // With the flag off, taking the grade away must not bring the silhouette back, so neither
    // image shows.
    part->SetGrade("", false);
    EXPECT_FALSE(Silhouette->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Shown(), "<none>");
}

TEST_F(RocketPartVisualisationTest, TheFuelTanksCountdownReadsZeroWheneverTheTankIsHidden) {
    engine::widgets::Text* text = Main->GetGameObject().AddComponent<engine::widgets::Text>();
    // Only the text is set here, so the test covers the countdown and the shown state, not a
    // picture.
    FuelTankInfo info;
    info.Key = "FuelTank";
    info.CooldownText = text;
    FuelTankVisualisator tank(info);
    EXPECT_EQ(text->GetText(), "00:00:00");
    tank.SetTemporaryGrade("FuelTank2", 90min);
    EXPECT_TRUE(tank.IsShown());
    // 90 minutes carry over into 1 hour and 30 minutes.
    EXPECT_EQ(text->GetText(), "01:30:00");
    tank.ReturnSelectedGrade();
    EXPECT_FALSE(tank.IsShown());
    EXPECT_EQ(text->GetText(), "00:00:00");
    tank.StartCooldown(10min, 0.5);
    // The new value replaces the 10 minutes: 26 hours are one day and 2 hours, hence "1.02".
    tank.UpdateCooldown(26h);
    EXPECT_EQ(text->GetText(), "1.02:00:00") << "a leading day count";
    tank.StopCooldown();
    EXPECT_EQ(text->GetText(), "00:00:00");
}

TEST(GradeButtonTest, TheCooldownTextShowsHoursMinutesAndSecondsAboveZero) {
    struct Case {
        platform::TimeSpan Cooldown;
        const char* Expected;
    };
    // Units that are zero are left out, even between others, as in "3h 7s". A full 24 hours gives
    // an empty text because the hours start again at zero and days are not written.
    const Case cases[] = {{1h, "1h"}, {90s, "1m 30s"}, {2h + 5min, "2h 5m"},
                          {24h, ""},  {0s, ""},        {3h + 7s, "3h 7s"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GradeButton::CooldownText(c.Cooldown), c.Expected);
    }
}

}  // namespace
}  // namespace Meta::UI
