/*
 * Renders the booster panel off screen and checks what was drawn, both by colours of single pixels
 * and by the measured layout of the labels. The fixture joins a PanelWorld to the offscreen
 * renderer by giving the engine a callback that draws its scenes. A test grants boosters, posts to
 * the dispatcher so that the views take up the change, and ticks so that a frame is drawn, and
 * only then reads the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "boosters/GameBoostersInstaller.h"
#include "boosters/testing/PanelWorld.h"
#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/IBoosterIndicatorFormatter.h"
#include "engine/resources/Resources.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "util/localization/LocalizationLoader.h"
#include "util/localization/RichTextTagsProcessor.h"

namespace GameBoosters {
namespace {

using namespace std::chrono_literals;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// World corners count Y upwards from the bottom while pixels count downwards from the top, so
// EdgeOf subtracts from this height to turn one into the other.
constexpr float ScreenHeight = 844.0f;

class BoosterPanelScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        Widgets = std::make_unique<engine::render::WidgetRenderer>(*m_Renderer, m_Sprites);
        // The callback uses both m_Renderer and Widgets through this, so both must exist before
        // the first tick and the callback must be gone before either is.
        World.Engine->SetRenderer([this] {
            m_Renderer->BeginFrame();
            Widgets->Draw(World.Engine->GetScenes());
        });
        World.Build();
        World.Tick();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, Widgets before World, so the engine would
        // otherwise still hold a callback to a drawer that is gone.
        World.Engine->SetRenderer({});
        OffscreenWidgetTest::TearDown();
    }

    // A point inside the top right corner of an object, in screen pixels from the top-left.
    static engine::Vector2 EdgeOf(const engine::GameObject& object) {
        // Corner 2 is the upper right one. The point lies 4 pixels inside both edges: a corner at
        // (116, 672) gives the pixel (112, 844 - 672 + 4) = (112, 176).
        const auto c = object.GetRectTransform().GetWorldCorners();
        return {c[2].X - 4.0f, ScreenHeight - c[2].Y + 4.0f};
    }

    Testing::PanelWorld World;
    std::unique_ptr<engine::render::WidgetRenderer> Widgets;
};

// Set LIFESIM_BOOSTERS_SCREENSHOT=<file.png> to keep the panel's picture.
TEST_F(BoosterPanelScreenshotTest, FourRunningBoostersGlowInTwoColumnsAndALostClockPutsTheGlowOut) {
    for (const char* name : {"Income", "Immortal", "SpeedUp", "TwoCardsX10"}) {
        World.Boosters->AddDuration(name, 2h, false);
    }
    World.Dispatcher->Post();
    World.TickSeconds(0.5f);
    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_BOOSTERS_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }

    const engine::GameObject& income = World.Panel()->Find("Income")->GetGameObject();
    // The first column holds three, so TwoCardsX10 is the one that goes over into the second,
    // while SpeedUp stays in the first.
    const engine::GameObject& speedUp = World.Panel()->Find("TwoCardsX10")->GetGameObject();
    const auto first = income.GetRectTransform().GetWorldCorners();
    const auto second = speedUp.GetRectTransform().GetWorldCorners();
    EXPECT_GT(second[0].X, first[2].X) << "the fourth stands in the second column";
    EXPECT_FLOAT_EQ(second[2].Y, first[2].Y) << "at the top of it";
    // The glow differs from the white card by 90 in blue (0xFF against 0xA5), well beyond the
    // tolerance of 24, so one sample tells the two apart.
    const engine::Rgba glow{0xFF, 0xEB, 0xA5, 0xFF};
    EXPECT_TRUE(NearColour(PixelAt(*shot, EdgeOf(income).X, EdgeOf(income).Y), glow, 24))
        << "glowing over the white card";

    // Losing the clock pauses the booster but leaves it time, so its view is not taken away and
    // the reference to income stays valid.
    World.Clock->SetAvailable(false);
    World.Dispatcher->Post();
    World.TickSeconds(0.5f);
    auto lost = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_BOOSTERS_LOST_SCREENSHOT")) {
        engine::render::SavePng(*lost, out);
    }
    const engine::Rgba card{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(NearColour(PixelAt(*lost, EdgeOf(income).X, EdgeOf(income).Y), glow, 24)) << "no glow";
    EXPECT_TRUE(NearColour(PixelAt(*lost, EdgeOf(income).X, EdgeOf(income).Y), card, 24)) << "the card stays";
}

// The effect texts fit their label in every language.
TEST_F(BoosterPanelScreenshotTest, EveryEffectTextFitsItsLabelInTheTenLanguages) {
    for (const std::string_view name : ProjectConfig::GameBoostersInstaller::IndicatedBoosters) {
        World.Boosters->AddDuration(name, 2h, false);
    }
    World.Dispatcher->Post();
    World.Tick();
    auto formatter = World.Container.Resolve<IBoosterIndicatorFormatter>();
    for (const char* language : {"en", "es", "pt-BR", "de", "fr", "ru", "tr", "ja", "ko", "zh-Hans"}) {
        LocalizationUtils::LocalizationLoader(
            std::make_shared<LocalizationUtils::RichTextTagsProcessor>(
                std::vector<std::shared_ptr<LocalizationUtils::IRichTextTagProcessor>>{}),
            World.Table, std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)),
            std::string(LocalizationUtils::LocalizationLoader::DefaultResourcesPath))
            .Load({language});
        for (const std::string_view name : ProjectConfig::GameBoostersInstaller::IndicatedBoosters) {
            GameBoosterIndicatorBehaviour* view = World.Panel()->Find(std::string(name));
            ASSERT_NE(view, nullptr);
            engine::widgets::Text& label = *view->EffectLabel;
            // The view sets its effect text only when it is given an indicator, so a new language
            // reaches the label only by setting the text again.
            label.SetText(formatter->GetEffectInfo(name));
            const auto c = label.GetRectTransform().GetWorldCorners();
            const float width = c[2].X - c[0].X;
            // Laid out at the label's own width, a text can fail in two ways: a word that cannot
            // be broken makes a line too wide, or wrapping makes too many lines for the height.
            // The half unit allows for rounding.
            const auto& layout = label.GetLayout(*Widgets, width);
            EXPECT_LE(layout.MaxLineWidth, width + 0.5f)
                << language << " " << name << ": " << label.GetText();
            EXPECT_LE(layout.Size.Y, c[2].Y - c[0].Y + 0.5f)
                << language << " " << name << ": " << label.GetText();
        }
    }
}

}  // namespace
}  // namespace GameBoosters
