/*
 * Runs the glyph cache on a real SDL software renderer with the installed emoji font, behind a
 * hidden window. SDL and SDL_ttf start once for the suite, while the window, renderer and font are
 * made anew for each test. The cache under test is a local of the test body, so it is gone before
 * TearDown destroys the renderer and font it borrows. One test fills a tiny cache to see reuse and
 * eviction, the other scales ahead and then asks for the results.
 */
#include "render/ScaledGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "render/Renderer.h"
#include "render/SurfacePtr.h"

namespace engine::render {
namespace {

std::pair<int, int> SizeOf(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {width, height};
}

class ScaledGlyphsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The offscreen driver needs no display; the hint has to be set before SDL_Init, which
        // picks the driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        SDL_Quit();
    }
    void SetUp() override {
        m_Window = SDL_CreateWindow("test", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
        m_Sdl = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(m_Sdl, nullptr) << SDL_GetError();
        m_Font = TTF_OpenFont(std::string(Renderer::DefaultEmojiFontPath).c_str(), Renderer::EmojiNativeSize);
        if (m_Font == nullptr) {
            GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
        }
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, and the font is null then.
        if (m_Font != nullptr) {
            TTF_CloseFont(m_Font);
        }
        SDL_DestroyRenderer(m_Sdl);
        SDL_DestroyWindow(m_Window);
    }

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    TTF_Font* m_Font = nullptr;
};

TEST_F(ScaledGlyphsTest, OneTexturePerGlyphAndSizeWithinTheCapacity) {
    ScaledGlyphs glyphs(m_Sdl, m_Font, 2);
    const char* star = "\xE2\xAD\x90";
    SDL_Texture* small = glyphs.Get(star, 20, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(SizeOf(small), std::make_pair(20, 20));
    EXPECT_EQ(glyphs.Get(star, 20, 20), small) << "drawn again at the size: scaled once";
    EXPECT_NE(glyphs.Get(star, 30, 30), small);
    EXPECT_EQ(glyphs.GetCachedCount(), 2u);
    // The star at 20 and at 30 are two entries and fill the capacity of two; this third one pushes
    // out the star at 20, the one asked for longest ago.
    glyphs.Get("\xE2\x9D\xA4\xEF\xB8\x8F", 20, 20);
    EXPECT_EQ(glyphs.GetCachedCount(), 2u) << "the least recently drawn went";
    EXPECT_EQ(glyphs.Get(star, 0, 20), nullptr);
}

// Scaled ahead on threads, each glyph and size once, and Get then hands out what was made; a
// glyph without its picture is left to Get.
TEST_F(ScaledGlyphsTest, PreparedCopiesAreWhatGetHandsOut) {
    ScaledGlyphs glyphs(m_Sdl, m_Font);
    const std::string star = "\xE2\xAD\x90";
    const std::string smile = "\xF0\x9F\x98\x80";
    SurfacePtr starPicture(TTF_RenderUTF8_Blended(m_Font, star.c_str(), SDL_Color{255, 255, 255, 255}));
    SurfacePtr smilePicture(TTF_RenderUTF8_Blended(m_Font, smile.c_str(), SDL_Color{255, 255, 255, 255}));
    ASSERT_TRUE(starPicture && smilePicture);
    glyphs.Prepare({{star, 20, 20, starPicture.get()},
                    {star, 20, 20, starPicture.get()},
                    {star, 33, 31, starPicture.get()},
                    {smile, 24, 24, smilePicture.get()},
                    {smile, 40, 40, nullptr}},
                   3);
    // Five requests make three entries: the second 20 x 20 star repeats the first, and the 40 x 40
    // one has no picture.
    EXPECT_EQ(glyphs.GetCachedCount(), 3U);
    SDL_Texture* scaled = glyphs.Get(star, 33, 31);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(SizeOf(scaled), std::make_pair(33, 31));
    EXPECT_NE(glyphs.Get(smile, 24, 24), nullptr);
    // Still three, so both calls above were answered from what was prepared.
    EXPECT_EQ(glyphs.GetCachedCount(), 3U);
    EXPECT_NE(glyphs.Get(smile, 40, 40), nullptr);
    EXPECT_EQ(glyphs.GetCachedCount(), 4U);
}

}  // namespace
}  // namespace engine::render
