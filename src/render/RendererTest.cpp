/*
 * Checks the renderer by drawing into a hidden window, reading the output back with ReadPixels and
 * comparing single pixels or counts of changed ones. The fixture's Open leaves a frame begun and
 * painted in Background, so a test can draw at once, and CountChanged takes whatever is no longer
 * Background as ink. Canvas y runs up and output y runs down: in the default 390 x 844 window one
 * canvas unit is one pixel, and canvas height y is the output edge 844 - y. A test that needs
 * another window or other options calls Reopen, which starts again with a new Renderer and empty
 * caches. Warnings logged along the way gather in m_Warnings.
 */
#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine::render {
namespace {

// The members lie in the byte order of an RGBA32 pixel in memory, which is the order At fills them
// in.
struct Pixel {
    std::uint8_t R, G, B, A;
};

// Rows are stepped by pitch, since a surface's rows may be padded beyond four bytes a pixel. The
// surface must be RGBA32, and x and y must lie inside it.
Pixel At(SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Alpha is left out: the tests ask which colour is seen, not how opaque the output's pixel is.
bool Same(Pixel p, Rgba c) {
    return p.R == c.R && p.G == c.G && p.B == c.B;
}

constexpr Rgba Background{20, 40, 60, 255};
constexpr Rgba Red{230, 30, 30, 255};

// An offscreen window with the software renderer, so pixels are exact and no display is needed.
class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL_Init picks the video driver, so this hint has to be set before it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        Log::SetConsoleEnabled(false);
        // The listener is added before Open so that warnings from the Renderer's constructor are
        // caught too. It captures this, so TearDown must remove it before the fixture goes.
        m_LogListener = Log::AddListener([this](LogType type, std::string_view message) {
            if (type == LogType::Warning) {
                m_Warnings.emplace_back(message);
            }
        });
        Open(390, 844);
    }
    void TearDown() override {
        // The Renderer borrows m_Sdl and holds textures made from it, so it goes first, then the
        // SDL renderer, then the window.
        m_Renderer.reset();
        Close();
        Log::RemoveListener(m_LogListener);
        Log::SetConsoleEnabled(true);
    }

    void Open(int width, int height, Renderer::Options options = {}) {
        m_Window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(m_Sdl, nullptr) << SDL_GetError();
        m_Renderer = std::make_unique<Renderer>(m_Sdl, std::move(options));
        m_Renderer->BeginFrame();
        // Without this the canvas would be black, and CountChanged would count untouched pixels as
        // ink.
        m_Renderer->Clear(Background);
    }
    void Close() {
        // Either pointer may still be null when Open stopped at a failed assertion; resetting them
        // lets Close run again without destroying anything twice.
        if (m_Sdl != nullptr) {
            SDL_DestroyRenderer(m_Sdl);
            m_Sdl = nullptr;
        }
        if (m_Window != nullptr) {
            SDL_DestroyWindow(m_Window);
            m_Window = nullptr;
        }
    }
    void Reopen(int width, int height, Renderer::Options options = {}) {
        m_Renderer.reset();
        Close();
        Open(width, height, std::move(options));
    }

    // Counts pixels that are not the background inside an output-pixel rectangle.
    static int CountChanged(SDL_Surface& s, int x0, int y0, int x1, int y1) {
        // x1 and y1 are exclusive: the range 0, 0, 390, 844 covers the whole default output.
        int changed = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                changed += Same(At(s, x, y), Background) ? 0 : 1;
            }
        }
        return changed;
    }

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
    std::vector<std::string> m_Warnings;
    Log::ListenerId m_LogListener = 0;
};

TEST_F(RendererTest, RectsAreInCanvasSpaceWithYUp) {
    m_Renderer->FillRect({10, 0, 20, 30}, Red);  // lower-left corner of the canvas
    SurfacePtr pixels = m_Renderer->ReadPixels();
    ASSERT_EQ(pixels->w, 390);
    ASSERT_EQ(pixels->h, 844);
    // The rect covers columns 10 to 29 and, being 30 high on the canvas's lower edge, rows 814 to
    // 843. Row 843 is its bottom and row 814 its top, so both ends are probed from inside and just
    // outside.
    EXPECT_TRUE(Same(At(*pixels, 15, 843), Red));
    EXPECT_TRUE(Same(At(*pixels, 29, 814), Red));
    EXPECT_TRUE(Same(At(*pixels, 15, 812), Background));
    EXPECT_TRUE(Same(At(*pixels, 9, 843), Background));
    EXPECT_TRUE(Same(At(*pixels, 15, 0), Background));
}

TEST_F(RendererTest, TranslucentFillBlendsWithWhatIsBelow) {
    m_Renderer->Clear({0, 0, 0, 255});
    m_Renderer->FillRect({0, 0, 100, 100}, {255, 255, 255, 128});
    SurfacePtr pixels = m_Renderer->ReadPixels();
    Pixel p = At(*pixels, 50, 800);
    // White at alpha 128 over black gives 255 x 128 / 255 = 128; the tolerance of 2 leaves room
    // for rounding in the blend.
    EXPECT_NEAR(p.R, 128, 2);
    EXPECT_NEAR(p.G, 128, 2);
    EXPECT_NEAR(p.B, 128, 2);
}

TEST_F(RendererTest, RoundedRectLeavesItsCornersOut) {
    // Canvas rect 100..300 x 400..500 is output x 100..300, y 344..444.
    m_Renderer->FillRoundedRect({100, 400, 200, 100}, 20, Red);
    SurfacePtr pixels = m_Renderer->ReadPixels();
    EXPECT_TRUE(Same(At(*pixels, 200, 394), Red)) << "centre";
    EXPECT_TRUE(Same(At(*pixels, 101, 394), Red)) << "middle of the left edge";
    EXPECT_TRUE(Same(At(*pixels, 200, 345), Red)) << "middle of the top edge";
    // The arc's centre is at (120, 364) and this pixel's centre at (101.5, 345.5): 18.5 away on
    // both axes, about 26.2 in all, which is beyond the radius of 20.
    EXPECT_TRUE(Same(At(*pixels, 101, 345), Background)) << "top-left corner";
    EXPECT_TRUE(Same(At(*pixels, 298, 442), Background)) << "bottom-right corner";
    EXPECT_TRUE(Same(At(*pixels, 99, 394), Background)) << "outside";
}

TEST_F(RendererTest, RoundedRectRadiusIsClampedToHalfTheShorterSide) {
    // Half the shorter side is 20, so the radius drops from 500 to 20 and the ends become half
    // circles. The shape covers rows 404 to 443, which puts the left arc's centre at (120, 424).
    m_Renderer->FillRoundedRect({100, 400, 200, 40}, 500, Red);
    SurfacePtr pixels = m_Renderer->ReadPixels();
    EXPECT_TRUE(Same(At(*pixels, 200, 424), Red));
    EXPECT_TRUE(Same(At(*pixels, 102, 424), Red)) << "the pill's left end";
    EXPECT_TRUE(Same(At(*pixels, 101, 405), Background));
}

// Corners, bands and middle are drawn apart: where they meet, a translucent colour must not be
// laid twice, and an opaque one must meet without a gap.
TEST_F(RendererTest, RoundedRectPartsMeetWithoutSeamOrOverlap) {
    m_Renderer->Clear({0, 0, 0, 255});
    // Output x 100..300, y 344..444, corners of radius 20.
    m_Renderer->FillRoundedRect({100, 400, 200, 100}, 20, {255, 255, 255, 128});
    m_Renderer->FillRoundedRect({100, 100, 200, 100}, 20, Red);
    SurfacePtr pixels = m_Renderer->ReadPixels();
    // Neighbouring points sit on both sides of a joint: with radius 20 the left corner ends at
    // column 119 and the top band starts at 120; the corner ends at row 363 and the middle starts
    // at 364. Where two parts overlapped, the second layer would lift 128 to about 192, and a gap
    // would stay black.
    const struct {
        int X, Y;
        const char* Where;
    } points[] = {{119, 350, "corner beside the top band"}, {120, 350, "top band beside the corner"},
                  {110, 363, "corner above the middle"},    {110, 364, "middle below the corner"},
                  {280, 430, "lower right corner"},         {200, 394, "middle"},
                  {279, 443, "bottom band's end"}};
    for (const auto& point : points) {
        Pixel p = At(*pixels, point.X, point.Y);
        EXPECT_NEAR(p.R, 128, 2) << point.Where;
        EXPECT_NEAR(p.G, 128, 2) << point.Where;
        // The opaque shape lies 300 canvas units lower, so the same joints are found 300 rows
        // further down.
        EXPECT_TRUE(Same(At(*pixels, point.X, point.Y + 300), Red)) << point.Where;
    }
}

// The canvas is cleared lazily; nothing of the last frame may show through a frame that does not
// paint over it, whether it draws a little or nothing.
TEST_F(RendererTest, EachFrameStartsOnABlackCanvas) {
    m_Renderer->FillRect({0, 0, 390, 844}, Red);
    m_Renderer->EndFrame();
    m_Renderer->BeginFrame();
    // Only a small square is drawn, so the rest of the canvas has to be cleared along with it;
    // otherwise the red of the previous frame would remain at (200, 400).
    m_Renderer->FillRect({0, 0, 10, 10}, Red);
    SurfacePtr pixels = m_Renderer->ReadPixels();
    EXPECT_TRUE(Same(At(*pixels, 5, 840), Red));
    EXPECT_TRUE(Same(At(*pixels, 200, 400), Renderer::LetterboxColour));

    m_Renderer->FillRect({0, 0, 390, 844}, Red);
    m_Renderer->EndFrame();
    // With no drawing call in between, it is left to EndFrame to do the pending clear.
    m_Renderer->BeginFrame();
    m_Renderer->EndFrame();
    pixels = m_Renderer->ReadPixels();
    EXPECT_TRUE(Same(At(*pixels, 200, 400), Renderer::LetterboxColour));

    // Here the first drawing covers the whole canvas. A clear that came after it would wipe the
    // red away.
    m_Renderer->BeginFrame();
    m_Renderer->FillRect({0, 0, 390, 844}, Red);
    pixels = m_Renderer->ReadPixels();
    EXPECT_TRUE(Same(At(*pixels, 200, 400), Red));
}

TEST_F(RendererTest, TextDrawsInsideItsMeasuredBox) {
    Vector2 size = m_Renderer->MeasureText("Hello", 24);
    EXPECT_GT(size.X, 30.0f);
    EXPECT_GT(size.Y, 20.0f);
    m_Renderer->DrawText("Hello", {50, 600}, 24, {255, 255, 255, 255});
    SurfacePtr pixels = m_Renderer->ReadPixels();
    // The line's box stands on canvas y 600, which is output row 244, and reaches up by its
    // measured height.
    int top = 844 - 600 - static_cast<int>(size.Y);
    EXPECT_GT(CountChanged(*pixels, 50, top, 50 + static_cast<int>(size.X), 244), 50);
    // One row above the box and two below it are left unchecked, to allow for rounding to whole
    // pixels.
    EXPECT_EQ(CountChanged(*pixels, 0, 0, 390, top - 1), 0);
    EXPECT_EQ(CountChanged(*pixels, 0, 246, 390, 844), 0);
}

TEST_F(RendererTest, TextIsRasterisedAtTheWindowsScale) {
    Vector2 atOne = m_Renderer->MeasureText("Hello", 24);
    // Twice the default window in both directions, so one canvas unit is two output pixels and no
    // bars appear.
    Reopen(780, 1688);
    Vector2 size = m_Renderer->MeasureText("Hello", 24);
    // Canvas units stay about the same; the ink covers twice the output pixels.
    EXPECT_NEAR(size.X, atOne.X, atOne.X * 0.05f);
    EXPECT_NEAR(size.Y, atOne.Y, atOne.Y * 0.05f);
    m_Renderer->DrawText("Hello", {50, 600}, 24, {255, 255, 255, 255});
    SurfacePtr pixels = m_Renderer->ReadPixels();
    int top = (844 - 600) * 2 - static_cast<int>(size.Y * 2);
    int inked = CountChanged(*pixels, 100, top, 100 + static_cast<int>(size.X * 2), 488);
    Reopen(390, 844);
    m_Renderer->DrawText("Hello", {50, 600}, 24, {255, 255, 255, 255});
    SurfacePtr small = m_Renderer->ReadPixels();
    int inkedSmall = CountChanged(*small, 0, 0, 390, 844);
    // Doubling both directions gives about four times the ink; three leaves room for the soft
    // edges, which do not grow in step with the strokes.
    EXPECT_GT(inked, inkedSmall * 3);
}

TEST_F(RendererTest, TextCacheReusesLinesAndStaysBounded) {
    Renderer::Options options;
    options.TextureCacheCapacity = 4;
    Reopen(390, 844, options);
    m_Renderer->DrawText("same", {10, 10}, 16, {255, 255, 255, 255});
    m_Renderer->DrawText("same", {10, 10}, 16, {255, 255, 255, 128});  // a fade keeps the texture
    EXPECT_EQ(m_Renderer->GetCachedTextureCount(), 1u);
    // Unlike alpha, the red, green and blue of the colour and the text size make separate entries:
    // these two calls bring the count from 1 to 3.
    m_Renderer->DrawText("same", {10, 10}, 16, {255, 0, 0, 255});
    m_Renderer->DrawText("same", {10, 10}, 18, {255, 255, 255, 255});
    EXPECT_EQ(m_Renderer->GetCachedTextureCount(), 3u);
    // Ten more distinct lines make 13 in all, far past the capacity of 4, so every line drawn
    // before the loop has been evicted.
    for (int i = 0; i < 10; ++i) {
        m_Renderer->DrawText("line " + std::to_string(i), {10, 10}, 16, {255, 255, 255, 255});
    }
    EXPECT_EQ(m_Renderer->GetCachedTextureCount(), 4u);
    // An evicted line is drawn again, not lost.
    m_Renderer->Clear(Background);
    m_Renderer->DrawText("same", {10, 100}, 16, {255, 255, 255, 255});
    SurfacePtr pixels = m_Renderer->ReadPixels();
    EXPECT_GT(CountChanged(*pixels, 10, 700, 100, 744), 10);
}

TEST_F(RendererTest, EmptyTextDrawsNothing) {
    m_Renderer->DrawText("", {10, 10}, 16, {255, 255, 255, 255});
    EXPECT_EQ(m_Renderer->GetCachedTextureCount(), 0u);
    EXPECT_TRUE(m_Warnings.empty());
}

TEST_F(RendererTest, EmojiGlyphIsDrawnInColourFittedToItsBox) {
    if (!m_Renderer->HasEmojiFont()) {
        GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    }
    m_Renderer->DrawGlyph("\xE2\x9D\xA4\xEF\xB8\x8F", {100, 400, 64, 64});  // red heart
    SurfacePtr pixels = m_Renderer->ReadPixels();
    // The box covers rows 380 to 443 and columns 100 to 163. Counting clearly red pixels, not just
    // changed ones, tells a coloured picture from a plain white or black outline.
    int red = 0;
    for (int y = 380; y < 444; ++y) {
        for (int x = 100; x < 164; ++x) {
            Pixel p = At(*pixels, x, y);
            red += (p.R > 180 && p.G < 100 && p.B < 100) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 500);
    EXPECT_EQ(CountChanged(*pixels, 0, 0, 390, 379), 0);
    EXPECT_EQ(CountChanged(*pixels, 0, 445, 390, 844), 0);
    EXPECT_EQ(CountChanged(*pixels, 165, 380, 390, 444), 0);
}

// Glyphs decoded together before the frame draws them give the very pixels drawing them one by
// one gives, at whichever size each is drawn.
TEST_F(RendererTest, PreparedGlyphsDrawAsGlyphsDecodedOneByOne) {
    if (!m_Renderer->HasEmojiFont()) {
        GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    }
    const std::vector<std::string> glyphs{"\xE2\xAD\x90", "\xF0\x9F\x98\x80", "\xF0\x9F\x9A\x97",
                                          "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA7"};
    auto draw = [&](bool prepare) {
        // A new Renderer for each pass, so the second cannot reuse glyphs that the first one
        // cached.
        Reopen(390, 844);
        std::vector<Renderer::GlyphBox> boxes;
        float x = 10.0f;
        for (const std::string& glyph : glyphs) {
            // Two boxes for each glyph make one decoded picture serve two scaled sizes. With steps
            // of 90 the last box starts at 280 and is 70 wide, so everything stays within the 390
            // of the canvas.
            boxes.push_back({glyph, {x, 300, 40, 40}});
            boxes.push_back({glyph, {x, 500, 70, 55}});
            x += 90.0f;
        }
        if (prepare) {
            m_Renderer->PrepareGlyphs(boxes);
        }
        for (const Renderer::GlyphBox& box : boxes) {
            m_Renderer->DrawGlyph(box.Glyph, box.Box);
        }
        SurfacePtr pixels = m_Renderer->ReadPixels();
        m_Renderer->EndFrame();
        return pixels;
    };
    SurfacePtr prepared = draw(true);
    SurfacePtr plain = draw(false);
    ASSERT_TRUE(prepared && plain);
    // Both surfaces have the same size and format, so their bytes can be compared whole.
    EXPECT_EQ(std::memcmp(prepared->pixels, plain->pixels, static_cast<std::size_t>(plain->pitch) * plain->h),
              0);
    // Two empty pictures would be equal as well; this makes sure that glyphs were really drawn.
    EXPECT_GT(CountChanged(*plain, 0, 250, 390, 600), 1000);
}

TEST_F(RendererTest, MissingEmojiFontWarnsOnceAndSkipsGlyphs) {
    Renderer::Options options;
    options.EmojiFontPath = "/nonexistent/emoji.ttf";
    // Where the default emoji font is not installed, SetUp has already logged a warning of its
    // own, which must not be counted here.
    m_Warnings.clear();
    Reopen(390, 844, options);
    EXPECT_FALSE(m_Renderer->HasEmojiFont());
    m_Renderer->PrepareGlyphs({{"\xE2\xAD\x90", {0, 0, 50, 50}}, {"\xF0\x9F\x98\x80", {0, 0, 50, 50}}});
    m_Renderer->DrawGlyph("\xE2\xAD\x90", {0, 0, 50, 50});
    m_Renderer->DrawGlyph("\xE2\xAD\x90", {0, 0, 50, 50});
    // The one warning comes from opening the Renderer; preparing and drawing glyphs afterwards
    // must add none.
    EXPECT_EQ(m_Warnings.size(), 1u);
    SurfacePtr pixels = m_Renderer->ReadPixels();
    EXPECT_EQ(CountChanged(*pixels, 0, 0, 390, 844), 0);
}

TEST_F(RendererTest, MissingTextFontIsAnError) {
    Renderer::Options options;
    options.FontPath = "/nonexistent/font.ttf";
    m_Renderer.reset();
    // The fixture's own SDL renderer is used, so the font path is all that is wrong.
    EXPECT_THROW(Renderer(m_Sdl, options), RenderError);
}

TEST_F(RendererTest, WideWindowGetsBarsBesideTheCanvas) {
    Reopen(1000, 844);
    // The height limits the scale to 844 / 844 = 1, so the canvas is 390 pixels wide and each bar
    // is (1000 - 390) / 2 = 305. The canvas takes columns 305 to 694.
    EXPECT_FLOAT_EQ(m_Renderer->GetLetterbox().OffsetX, 305.0f);
    m_Renderer->FillRect({-100, 0, 600, 844}, Red);  // clipped to the canvas
    SurfacePtr pixels = m_Renderer->ReadPixels();
    ASSERT_EQ(pixels->w, 1000);
    EXPECT_TRUE(Same(At(*pixels, 304, 400), Renderer::LetterboxColour));
    EXPECT_TRUE(Same(At(*pixels, 305, 400), Red));
    EXPECT_TRUE(Same(At(*pixels, 694, 400), Red));
    EXPECT_TRUE(Same(At(*pixels, 695, 400), Renderer::LetterboxColour));
}

TEST_F(RendererTest, ScreenshotRoundTripsThroughPng) {
    m_Renderer->FillRect({0, 0, 10, 10}, Red);
    auto path =
        std::filesystem::temp_directory_path() / ("renderer-test-" + std::to_string(SDL_GetTicks()) + ".png");
    m_Renderer->SaveScreenshot(path.string());
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    // Removed before the assertions, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A PNG may load in another pixel format, while At reads four bytes a pixel in RGBA order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 390);
    EXPECT_EQ(rgba->h, 844);
    EXPECT_TRUE(Same(At(*rgba, 5, 840), Red));
    EXPECT_TRUE(Same(At(*rgba, 200, 400), Background));
}

TEST_F(RendererTest, ScreenshotIntoAMissingFolderIsAnError) {
    // A file that cannot be written has to reach the caller as an exception rather than pass
    // silently.
    EXPECT_THROW(m_Renderer->SaveScreenshot("/nonexistent/folder/shot.png"), RenderError);
}

}  // namespace
}  // namespace engine::render
