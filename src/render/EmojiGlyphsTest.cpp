#include "render/EmojiGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "render/Renderer.h"
#include "render/SurfacePtr.h"

namespace engine::render {
namespace {

class EmojiGlyphsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        m_Font = TTF_OpenFont(std::string(Renderer::DefaultEmojiFontPath).c_str(), Renderer::EmojiNativeSize);
        if (m_Font == nullptr) {
            GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
        }
    }
    void TearDown() override {
        if (m_Font != nullptr) {
            TTF_CloseFont(m_Font);
        }
    }

    // The glyph column of the game's sprite table.
    static std::set<std::string> GameGlyphs() {
        std::ifstream file(std::string(LIFESIM_DATA_DIR) + "/Art/Sprites.csv");
        std::set<std::string> glyphs;
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::stringstream cells(line);
            std::string name;
            std::string glyph;
            std::getline(cells, name, ',');
            std::getline(cells, glyph, ',');
            if (!glyph.empty()) {
                glyphs.insert(glyph);
            }
        }
        return glyphs;
    }

    // Same size and the same bytes in every pixel.
    static bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
        if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) {
            return false;
        }
        for (int y = 0; y < a.h; ++y) {
            if (std::memcmp(static_cast<const char*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch,
                            static_cast<const char*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch,
                            static_cast<std::size_t>(a.w) * 4) != 0) {
                return false;
            }
        }
        return true;
    }

    TTF_Font* m_Font = nullptr;
};

// The single decode must give what SDL_ttf gives, for every emoji the game draws; the sequences
// it declines are SDL_ttf's anyway.
TEST_F(EmojiGlyphsTest, EveryGameEmojiReadOnceLooksAsSdlTtfDrawsIt) {
    const EmojiGlyphs glyphs(std::string(Renderer::DefaultEmojiFontPath), m_Font);
    int direct = 0;
    for (const std::string& glyph : GameGlyphs()) {
        SurfacePtr ours(glyphs.RenderDirect(glyph));
        if (!ours) {
            continue;
        }
        ++direct;
        SurfacePtr theirs(TTF_RenderUTF8_Blended(m_Font, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
        ASSERT_TRUE(theirs) << glyph;
        EXPECT_TRUE(SamePixels(*ours, *theirs))
            << glyph << ": " << ours->w << "x" << ours->h << " against " << theirs->w << "x" << theirs->h;
    }
    EXPECT_GT(direct, 100) << "most of the game's emoji are one codepoint";
}

// Sprite glyphs are drawn with the emoji font alone: a character it lacks draws nothing at all.
TEST_F(EmojiGlyphsTest, TheEmojiFontHasEveryCharacterOfTheGamesGlyphs) {
    for (const std::string& glyph : GameGlyphs()) {
        for (std::size_t i = 0; i < glyph.size();) {
            const auto byte = static_cast<unsigned char>(glyph[i]);
            const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
            Uint32 code = length == 1 ? byte : byte & (0x3F >> (length - 1));
            for (std::size_t k = 1; k < length && i + k < glyph.size(); ++k) {
                code = (code << 6) | (static_cast<unsigned char>(glyph[i + k]) & 0x3F);
            }
            i += length;
            // The joiner and the emoji presentation selector shape a sequence; they draw nothing.
            if (code == 0x200D || code == 0xFE0F) {
                continue;
            }
            EXPECT_TRUE(TTF_GlyphIsProvided32(m_Font, code))
                << glyph << ": U+" << std::hex << std::uppercase << code;
        }
    }
}

// The last glyph is kept for the scaled copy that follows: each caller still gets its own
// surface of the glyph it asked for.
TEST_F(EmojiGlyphsTest, EachRenderIsItsOwnSurfaceOfTheGlyphAskedFor) {
    const EmojiGlyphs glyphs(std::string(Renderer::DefaultEmojiFontPath), m_Font);
    const char* star = "\xE2\xAD\x90";
    const char* family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA7";
    for (const char* glyph : {star, star, family, family, star}) {
        SurfacePtr first(glyphs.Render(glyph));
        SurfacePtr second(glyphs.Render(glyph));
        SurfacePtr theirs(TTF_RenderUTF8_Blended(m_Font, glyph, SDL_Color{255, 255, 255, 255}));
        ASSERT_TRUE(first && second && theirs);
        EXPECT_NE(first.get(), second.get());
        EXPECT_TRUE(SamePixels(*first, *theirs));
        EXPECT_TRUE(SamePixels(*second, *theirs));
    }
}

// Decoded together on several threads, every game emoji looks as its own decode does, and each
// prepared one is handed out once; a sequence is left to SDL_ttf as before.
TEST_F(EmojiGlyphsTest, PreparedGlyphsLookAsTheirOwnDecodeAndAreHandedOutOnce) {
    EmojiGlyphs glyphs(std::string(Renderer::DefaultEmojiFontPath), m_Font);
    const std::set<std::string> game = GameGlyphs();
    std::vector<std::string> wanted(game.begin(), game.end());
    wanted.push_back(wanted.front());  // asked twice, decoded once
    glyphs.Prepare(wanted, 3);
    std::size_t direct = 0;
    for (const std::string& glyph : game) {
        direct += SurfacePtr(glyphs.RenderDirect(glyph)) ? 1 : 0;
    }
    EXPECT_EQ(glyphs.GetPreparedCount(), direct);
    for (const std::string& glyph : game) {
        SurfacePtr drawn(glyphs.Render(glyph));
        SurfacePtr theirs(TTF_RenderUTF8_Blended(m_Font, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
        ASSERT_TRUE(drawn && theirs) << glyph;
        EXPECT_TRUE(SamePixels(*drawn, *theirs)) << glyph;
    }
    EXPECT_EQ(glyphs.GetPreparedCount(), 0U);
}

// One glyph, or one thread, is decoded where it is drawn; what a frame leaves is dropped.
TEST_F(EmojiGlyphsTest, PreparesOnlyWhatThreadsCanShareAndDropsTheRest) {
    EmojiGlyphs glyphs(std::string(Renderer::DefaultEmojiFontPath), m_Font);
    const std::string star = "\xE2\xAD\x90";
    const std::string smile = "\xF0\x9F\x98\x80";
    glyphs.Prepare({star}, 4);
    EXPECT_EQ(glyphs.GetPreparedCount(), 0U);
    glyphs.Prepare({star, smile}, 1);
    EXPECT_EQ(glyphs.GetPreparedCount(), 0U);
    glyphs.Prepare({star, smile}, 4);
    EXPECT_EQ(glyphs.GetPreparedCount(), 2U);
    glyphs.DropPrepared();
    EXPECT_EQ(glyphs.GetPreparedCount(), 0U);
    SurfacePtr drawn(glyphs.Render(star));
    EXPECT_TRUE(drawn);
}

struct DeclinedCase {
    const char* Label;
    const char* Text;
};

class EmojiGlyphsDeclineTest : public EmojiGlyphsTest, public ::testing::WithParamInterface<DeclinedCase> {};

// What needs shaping, or cannot be read as one codepoint, is left to SDL_ttf.
TEST_P(EmojiGlyphsDeclineTest, LeavesItToSdlTtf) {
    const EmojiGlyphs glyphs(std::string(Renderer::DefaultEmojiFontPath), m_Font);
    EXPECT_EQ(SurfacePtr(glyphs.RenderDirect(GetParam().Text)), nullptr);
    SurfacePtr drawn(glyphs.Render(GetParam().Text));
    SurfacePtr theirs(TTF_RenderUTF8_Blended(m_Font, GetParam().Text, SDL_Color{255, 255, 255, 255}));
    EXPECT_EQ(drawn == nullptr, theirs == nullptr);
    if (drawn && theirs) {
        EXPECT_TRUE(SamePixels(*drawn, *theirs));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EmojiGlyphsDeclineTest,
                         ::testing::Values(DeclinedCase{"Family",
                                                        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA7"},
                                           DeclinedCase{"TwoEmoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
                                           DeclinedCase{"Flag", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},
                                           DeclinedCase{"CutShort", "\xF0\x9F\x98"},
                                           DeclinedCase{"BadContinuation", "\xF0\x41\x41\x41"},
                                           DeclinedCase{"Empty", ""}, DeclinedCase{"NotInTheFont", "A"}),
                         [](const auto& info) { return std::string(info.param.Label); });

}  // namespace
}  // namespace engine::render
