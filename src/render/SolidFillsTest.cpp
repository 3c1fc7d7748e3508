/*
 * Compares rectangles painted through SolidFills with SDL's own fills, pixel by pixel, on a hidden
 * window with the software renderer. A comparison paints the striped background, lets SDL draw the
 * reference and reads it back, then paints the background again and draws the same area through
 * the class. Opaque fills have to match in colour exactly, while blended ones are measured by
 * their largest difference. The last test sends many colours through the cache to check its limits
 * and the pixels of colours that were dropped.
 */
#include "render/SolidFills.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "render/SurfacePtr.h"

namespace engine::render {
namespace {

// Size of the window and of the pixel strings read from it; the helpers turn an offset back into x
// and y with it.
constexpr int Width = 390;
constexpr int Height = 844;

// One rectangle to draw, with no clip when Clip is empty; What names the case in a failure.
struct FillCase {
    SDL_FRect Area;
    std::optional<SDL_Rect> Clip;
    Rgba Colour;
    const char* What;
};

class SolidFillsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        m_Window = SDL_CreateWindow("test", 0, 0, Width, Height, SDL_WINDOW_HIDDEN);
        m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(m_Sdl, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(m_Sdl);
        SDL_DestroyWindow(m_Window);
    }

    // A striped background, so that a pixel painted too many or too few shows; then the clip.
    void Background(const std::optional<SDL_Rect>& clip = std::nullopt) {
        // The clip of the case before has to go first, or the stripes would cover only its inside.
        SDL_RenderSetClipRect(m_Sdl, nullptr);
        SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_NONE);
        for (int y = 0; y < Height; y += 2) {
            // The red wraps at 256, so the stripe at y 300 has 44; neighbouring stripes still
            // differ by two.
            SDL_SetRenderDrawColor(m_Sdl, static_cast<Uint8>(y), 40, 200, 255);
            const SDL_Rect row{0, y, Width, 2};
            SDL_RenderFillRect(m_Sdl, &row);
        }
        SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
        if (clip) {
            SDL_RenderSetClipRect(m_Sdl, &*clip);
        }
    }
    std::string Pixels() {
        // Read in a fixed byte order of R, G, B, A whatever the window's format is, so the helpers
        // can count four bytes to a pixel.
        SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_RenderReadPixels(m_Sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        // A row takes 390 * 4 = 1560 bytes with no padding, which the conversion from offset to x
        // and y depends on.
        return {static_cast<const char*>(shot->pixels), static_cast<std::size_t>(shot->pitch) * Height};
    }
    // Empty when the colours are equal; the fourth byte, alpha, is not compared. A first
    // difference at offset 1564 is pixel 391, reported as x 1, y 1.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        for (std::size_t i = 0; i < a.size(); i += 4) {
            if (std::memcmp(a.data() + i, b.data() + i, 3) != 0) {
                const auto pixel = static_cast<int>(i / 4);
                return "at x " + std::to_string(pixel % Width) + ", y " + std::to_string(pixel / Width);
            }
        }
        return {};
    }

    // The largest difference of a colour channel between the two, and where it is.
    static std::pair<int, std::string> LargestDifference(const std::string& a, const std::string& b) {
        std::pair<int, std::string> largest{0, ""};
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i % 4 == 3) {
                continue;
            }
            // Plain char may be signed: 200 would then read as -56 and lie 156 from 100 instead of
            // 100.
            const int difference = std::abs(static_cast<int>(static_cast<unsigned char>(a[i])) -
                                            static_cast<unsigned char>(b[i]));
            // Strictly greater, so the place given is the first one with the largest difference.
            if (difference > largest.first) {
                const auto pixel = static_cast<int>(i / 4);
                largest = {difference,
                           "at x " + std::to_string(pixel % Width) + ", y " + std::to_string(pixel / Width)};
            }
        }
        return largest;
    }

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
};

// Copied or filled, the pixels are those SDL's own opaque fill paints: fractional edges, areas
// partly or wholly outside the window, inside a clip, small areas and ones that grow a colour's
// texture.
TEST_F(SolidFillsTest, PaintsExactlyThePixelsOfSdlsOwnFill) {
    // Repeated colours exercise the cache. {255, 224, 138} shows 90 x 44 pixels at the
    // bottom-right corner and then the whole window, so its texture has to grow; {43, 58, 85} goes
    // from 200 x 300 down to 150 x 70 and is reused.
    const FillCase cases[] = {
        {{0, 0, Width, Height}, {}, {240, 236, 226, 255}, "the whole window"},
        {{10.6f, 20.3f, 200.7f, 300.2f}, {}, {43, 58, 85, 255}, "fractional edges"},
        {{-50.5f, -30, 200, 100}, {}, {43, 58, 85, 255}, "over the top-left corner"},
        {{300, 800, 200, 100}, {}, {255, 224, 138, 255}, "over the bottom-right corner"},
        {{-100, -100, 600, 1100}, {}, {255, 224, 138, 255}, "larger than the window"},
        {{5, 5, 20, 20}, {}, {255, 255, 255, 255}, "too small to copy"},
        {{20, 30, 0.4f, 0.2f}, {}, {255, 255, 255, 255}, "under a pixel: SDL still fills one"},
        {{0, 0, Width, Height}, SDL_Rect{50, 60, 100, 120}, {1, 2, 3, 255}, "inside a clip"},
        {{40, 100, 150, 40}, SDL_Rect{50, 60, 100, 120}, {1, 2, 3, 255}, "across a clip's edge"},
        {{40, 100, 150, 40}, SDL_Rect{-1, -1, 1, 1}, {9, 9, 9, 255}, "clipped away"},
        {{0, 0, 390, 100}, {}, {7, 8, 9, 128}, "translucent colours are taken as opaque"},
    };
    // One instance serves all the cases, so textures made for one are still there for the next.
    SolidFills fills(m_Sdl);
    // If it did not copy, the test would compare SDL's fill with itself.
    ASSERT_TRUE(fills.IsCopying());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Background(c.Clip);
        SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Sdl, c.Colour.R, c.Colour.G, c.Colour.B, 255);
        SDL_RenderFillRectF(m_Sdl, &c.Area);
        SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
        const std::string expected = Pixels();

        // Painted anew, as the reference is still on the window and would hide a pixel left out.
        Background(c.Clip);
        fills.Fill(c.Area, c.Colour);
        const std::string drawn = Pixels();
        EXPECT_EQ(FirstDifference(expected, drawn), "");
        // Fill has to leave this mode behind on both ways, copied and filled.
        SDL_BlendMode mode{};
        SDL_GetRenderDrawBlendMode(m_Sdl, &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << "left blending for what comes next";
    }
}

// A translucent colour blended by copy covers the pixels SDL's own blended fill covers, within
// two levels of a channel of its colours (the copy divides by 256 where the fill divides by 255),
// for alphas from the faintest to nearly opaque, and leaves the colour's texture opaque for the
// fills after it.
TEST_F(SolidFillsTest, BlendsWithinTwoLevelsOfSdlsOwnBlendedFill) {
    const FillCase cases[] = {
        {{0, 0, Width, Height}, {}, {30, 30, 40, 244}, "the whole window, nearly opaque"},
        {{10.6f, 20.3f, 200.7f, 300.2f}, {}, {255, 255, 255, 128}, "fractional edges, half"},
        {{-50.5f, -30, 200, 100}, {}, {0, 0, 0, 1}, "over a corner, the faintest"},
        {{0, 0, Width, Height}, SDL_Rect{50, 60, 100, 120}, {200, 10, 90, 77}, "inside a clip"},
        {{5, 5, 20, 20}, {}, {255, 224, 138, 200}, "too small to copy"},
    };
    SolidFills fills(m_Sdl);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Background(c.Clip);
        SDL_SetRenderDrawColor(m_Sdl, c.Colour.R, c.Colour.G, c.Colour.B, c.Colour.A);
        SDL_RenderFillRectF(m_Sdl, &c.Area);
        const std::string expected = Pixels();

        Background(c.Clip);
        fills.Blend(c.Area, c.Colour);
        const auto [difference, where] = LargestDifference(expected, Pixels());
        // The limit is the class's own constant, so a change of one shows against the other.
        EXPECT_LE(difference, SolidFills::MaxBlendDifference) << where;

        Background();
        SDL_RenderSetClipRect(m_Sdl, nullptr);
        // Fill ignores the alpha, so the reference below is drawn at 255 even for the case whose
        // alpha is 1.
        fills.Fill(c.Area, c.Colour);
        const std::string opaque = Pixels();
        Background();
        SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Sdl, c.Colour.R, c.Colour.G, c.Colour.B, 255);
        SDL_RenderFillRectF(m_Sdl, &c.Area);
        SDL_SetRenderDrawBlendMode(m_Sdl, SDL_BLENDMODE_BLEND);
        EXPECT_EQ(FirstDifference(Pixels(), opaque), "") << "the texture stays opaque";
    }
}

// Many colours at full size keep a bounded number of textures, and a colour met again after it was
// dropped is made anew and still right.
TEST_F(SolidFillsTest, KeepsABoundedNumberOfColours) {
    SolidFills fills(m_Sdl);
    const SDL_Rect whole{0, 0, Width, Height};
    for (int i = 0; i < 40; ++i) {
        fills.Fill(whole, {static_cast<std::uint8_t>(i), 0, 0, 255});
        // Each texture here is as large as the output, so the limit on pixels is reached at four,
        // long before the limit on colours.
        EXPECT_LE(fills.GetCachedColourCount(), static_cast<std::size_t>(SolidFills::MaxOutputs));
    }
    // The loop leaves reds 36 to 39 cached. Black was dropped and is made again, which pushes out
    // 36; red 30 below is also made again, while 39 is still there.
    fills.Fill(whole, {0, 0, 0, 255});
    fills.Fill(SDL_Rect{0, 0, Width, 10}, {30, 0, 0, 255});
    fills.Fill(SDL_Rect{0, 10, Width, 10}, {39, 0, 0, 255});
    SDL_RenderFlush(m_Sdl);
    const std::string pixels = Pixels();
    // The first byte of the row's first pixel is its red.
    auto red = [&](int y) { return static_cast<int>(static_cast<unsigned char>(pixels[y * Width * 4])); };
    // Row 5 lies in the upper band, row 15 in the second, and row 400 shows the black beneath
    // both.
    EXPECT_EQ(red(5), 30);
    EXPECT_EQ(red(15), 39);
    EXPECT_EQ(red(400), 0);
    // At 40 x 40 an area has 1600 pixels, enough to be copied but too few for 40 of them to use up
    // the pixel budget, so the number of colours is the limit that acts.
    for (int i = 0; i < 40; ++i) {
        fills.Fill(SDL_Rect{i, 0, 40, 40}, {0, static_cast<std::uint8_t>(i), 0, 255});
    }
    EXPECT_LE(fills.GetCachedColourCount(), SolidFills::MaxColours);
}

}  // namespace
}  // namespace engine::render
