/*
 * Builds the speed panel from its template and checks that the date keeps to its own place. One
 * pass measures text layouts for ten languages and twelve months without looking at pixels. A
 * second pass renders a late December date in three languages and counts letter-coloured pixels
 * inside the date's box and in the gap before the pause button. Both passes take their limits from
 * the boxes of the panel's own objects, so moving those in the template moves the limits too.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/loop/GameDates.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/TextLine.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/dates/DateFormatter.h"
#include "ui/speedup/SpeedUpTemplates.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// Has to match the text colour in SpeedUpTemplates.cpp; if the two drift apart by more than the
// tolerance used below, no letter is found.
constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};

// World corners run up from the screen's bottom; the shot's rows run down from its top.
struct Box {
    float Left, Right, Top, Bottom;
};

Box BoxOf(const engine::GameObject& object) {
    // Corner 0 is the lower left and corner 2 the upper right. Subtracting from 844 turns heights
    // into rows: a top edge at height 800 becomes row 44.
    const auto corners = object.GetRectTransform().GetWorldCorners();
    return {corners[0].X, corners[2].X, 844.0f - corners[2].Y, 844.0f - corners[0].Y};
}

bool Overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The speed panel drawn with the game's font: the date of the longest month of each language
// stays in its place, left of the pause button.
class SpeedUpScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        SpeedUpTemplates::Register(m_Engine.GetTemplates());
        m_Panel = m_Engine.GetTemplates().Instantiate(SpeedUpTemplates::PanelPath);
        // A fatal failure here keeps the test body from running, so the tests may use m_Panel
        // without a check.
        ASSERT_NE(m_Panel, nullptr);
    }

    engine::widgets::Text& Date() { return *m_Panel->Find("Date")->GetComponent<engine::widgets::Text>(); }

    engine::GameObject* m_Panel = nullptr;
};

TEST_F(SpeedUpScreenshotTest, TheDateFitsLeftOfThePauseButtonInEveryLanguageAndMonth) {
    const Box date = BoxOf(*m_Panel->Find("Date"));
    const Box pause = BoxOf(*m_Panel->Find("Pause"));
    ASSERT_FALSE(Overlap(date, pause));
    for (const char* language : {"en", "ru", "de", "es", "pt-BR", "fr", "tr", "ja", "ko", "zh-Hans"}) {
        DateFormatter formatter;
        formatter.UpdateFormat(language);
        for (unsigned month = 1; month <= 12; ++month) {
            // Day 28 exists in each month, so the dereferenced date is valid for all twelve.
            const std::string text = formatter.Print(*GameCore::GameDates::FromYmd(2026, month, 28));
            SCOPED_TRACE(std::string(language) + ": " + text);
            Date().SetText(text);
            // Laid out at the width of the date's box, so wrapping happens where it would in the
            // panel.
            const engine::widgets::TextLayout& layout = Date().GetLayout(*m_Widgets, date.Right - date.Left);
            for (const engine::widgets::TextLine& line : layout.Lines) {
                EXPECT_LE(line.Width, date.Right - date.Left) << "no line runs past the date's place";
            }
            EXPECT_LE(layout.Size.Y, date.Bottom - date.Top) << "every line inside the panel";
        }
    }

    for (const char* language : {"en", "ru", "de"}) {
        SCOPED_TRACE(language);
        DateFormatter formatter;
        formatter.UpdateFormat(language);
        Date().SetText(formatter.Print(*GameCore::GameDates::FromYmd(2026, 12, 30)));
        // The new text has to go through a frame before the pixels are read.
        m_Engine.Tick(0.1f);
        auto shot = m_Renderer->ReadPixels();
        // The variable's value is a prefix: "out" gives "out-en.png", "out-ru.png" and
        // "out-de.png". Without it nothing is written.
        if (const char* out = std::getenv("LIFESIM_SPEED_PANEL_SCREENSHOT")) {
            engine::render::SavePng(*shot, std::string(out) + "-" + language + ".png");
        }
        // The date's letters are drawn, and none of them between its place and the pause button.
        int inked = 0;
        int strayed = 0;
        for (int y = static_cast<int>(date.Top); y < static_cast<int>(date.Bottom); ++y) {
            for (int x = static_cast<int>(date.Left); x < static_cast<int>(pause.Left); ++x) {
                if (NearColour(PixelAt(*shot, static_cast<float>(x), static_cast<float>(y)), Ink, 40)) {
                    // The conditional picks which counter to raise: left of the date's right edge
                    // is the date itself, and from there to the pause button is the gap.
                    ++(x < static_cast<int>(date.Right) ? inked : strayed);
                }
            }
        }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(strayed, 0);
    }
}

}  // namespace
}  // namespace GameView
