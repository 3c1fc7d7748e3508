/*
 * Runs the font chain on the real font files of the machine and checks the widths, pixels, face
 * numbers and warnings that come out. The fixture starts the font library, collects logged
 * warnings in m_Warnings and builds the game's chain on the first call of Chain. A test that wants
 * other faces puts its own chain into ChainInUse first. Within one test the same chain is used
 * throughout, so handles and look-ups cached by one check are still there for the next.
 */
#include "render/FontChain.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "render/Renderer.h"
#include "render/SurfacePtr.h"

namespace engine::render {
namespace {

// The chain the game draws with.
std::vector<FontFace> GameFaces() {
    // The text font is face 0, the six fallbacks are faces 1 to 6 and the emoji font is face 7;
    // the numbers expected in the tests follow from this order.
    std::vector<FontFace> faces{{std::string(Renderer::DefaultFontPath)}};
    for (const FontFace& f : FontChain::DefaultFallbacks()) {
        faces.push_back(f);
    }
    faces.push_back({std::string(Renderer::DefaultEmojiFontPath), 0, Renderer::EmojiNativeSize});
    return faces;
}

std::vector<char32_t> CodePoints(std::string_view utf8) {
    std::vector<char32_t> out;
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT moves i past the character it reads. Malformed bytes give a negative c, which
        // the cast turns into a value far above U+10FFFF, so they are not silently dropped.
        U8_NEXT(s, i, length, c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

// Counts pixels with an alpha of 129 or more, leaving out the faint edges of smoothed glyphs. The
// surface must have 32-bit pixels with alpha in the top byte.
int InkPixels(const SDL_Surface& s) {
    int count = 0;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            count += (row[x] >> 24) > 128 ? 1 : 0;
        }
    }
    return count;
}

class FontChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        m_Listener = Log::AddListener([this](LogType type, std::string_view message) {
            if (type == LogType::Warning) {
                m_Warnings.emplace_back(message);
            }
        });
        // A fatal failure in SetUp keeps the test body from running without the font library.
        ASSERT_EQ(TTF_Init(), 0);
    }
    void TearDown() override {
        // The chain's destructor closes its fonts, which has to happen while the font library is
        // still running.
        ChainInUse.reset();
        TTF_Quit();
        Log::RemoveListener(m_Listener);
        Log::SetConsoleEnabled(true);
    }

    FontChain& Chain() {
        if (!ChainInUse) {
            ChainInUse = std::make_unique<FontChain>(GameFaces());
        }
        return *ChainInUse;
    }
    // Whether some font of the chain has every character: otherwise the text shows boxes.
    ::testing::AssertionResult Drawable(std::string_view text) {
        for (char32_t c : CodePoints(text)) {
            // Control characters such as tabs, or the carriage return that getline leaves at the
            // end of a line, need no glyph.
            if (c >= 0x20 && Chain().FindFont(c) < 0) {
                return ::testing::AssertionFailure()
                       << "no font has U+" << std::hex << static_cast<std::uint32_t>(c) << " of '" << text
                       << "'";
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<FontChain> ChainInUse;
    std::vector<std::string> m_Warnings;
    int m_Listener = 0;
};

TEST_F(FontChainTest, EveryLanguageNameOfTheListIsDrawnWithInk) {
    const char* names[] = {"English",  "Русский", "हिन्दी",      "繁體中文",      "한국어",
                           "日本語",   "ไทย",     "Tiếng Việt", "العربية",       "Български",
                           "Ελληνικά", "עברית",   "简体中文",   "Lëtzebuergesch"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Drawable(name));
        FontChain::Line line = Chain().Render(name, 24, 0, SDL_Color{255, 255, 255, 255});
        // Render hands over ownership of the surface, and SurfacePtr frees it at the end of each
        // round.
        SurfacePtr picture(line.Surface);
        ASSERT_TRUE(picture);
        EXPECT_GT(InkPixels(*picture), 20);
        // Measure adds up run widths without drawing, so this catches the two paths drifting
        // apart.
        EXPECT_EQ(Chain().Measure(name, 24, 0).Width, picture->w) << "measured as drawn";
    }
    // A warning here would mean a face that did not open or a character without a font. The
    // message is evaluated only on failure, when the list has an entry, so front() is valid.
    EXPECT_TRUE(m_Warnings.empty()) << m_Warnings.front();
}

TEST_F(FontChainTest, CharactersTheTextFontLacksComeFromTheirScriptsFont) {
    // CJK ideographs are a full em wide in the CJK font; a missing-glyph box is narrower.
    EXPECT_NEAR(Chain().Measure("日本語", 20, 0).Width, 60, 3);
    // Face 1 is the CJK collection, the first of the fallbacks.
    EXPECT_EQ(Chain().FindFont(U'日'), 1);
    EXPECT_EQ(Chain().FindFont(U'a'), 0) << "the text font first";
    // Counting from the text font at 0: CJK 1, Arabic 2, Hebrew 3, Devanagari 4, Thai 5.
    EXPECT_EQ(Chain().FindFont(U'ก'), 5) << "Thai";
    EXPECT_EQ(Chain().FindFont(U'\U0001F4BC'), static_cast<int>(Chain().GetFaceCount()) - 1)
        << "emoji last (a briefcase)";
    // The line keeps the text font's height whatever the other fonts' metrics are.
    EXPECT_EQ(Chain().Measure("Ag日本", 20, 0).Height, Chain().Measure("Ag", 20, 0).Height);
}

TEST_F(FontChainTest, ScriptsThatNeedShapingAreShaped) {
    // Without shaping, joined letters would come out about as wide as the same letters measured
    // one by one, so a smaller width shows that they were combined.
    auto width = [&](const char* text) { return Chain().Measure(text, 40, 0).Width; };
    // Lam and alef join into one ligature, narrower than the two letters apart.
    EXPECT_LT(width("لا"), width("ل") + width("ا"));
    // Ka, virama and ssa form one conjunct.
    EXPECT_LT(width("क्ष"), width("क") + width("ष"));
}

TEST_F(FontChainTest, ARightToLeftNameIsDrawnFromTheRight) {
    // A Hebrew line with a Latin word: the word is drawn at the left, the Hebrew at the right.
    FontChain::Line rtl = Chain().Render("עב ab", 30, 0, SDL_Color{255, 255, 255, 255});
    SurfacePtr picture(rtl.Surface);
    ASSERT_TRUE(picture);
    // In the text the Hebrew comes first. Runs returns display order, so for a line that starts
    // right to left the Latin run moves to the front.
    std::vector<FontRun> runs = Chain().Runs("עב ab");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs.front().RightToLeft) << "the Latin word is drawn first, at the left";
    EXPECT_TRUE(runs.back().RightToLeft);
    EXPECT_EQ(picture->w, Chain().Measure("עב ab", 30, 0).Width);
}

// 直 and 骨 are one character each in Chinese and Japanese, written in different forms.
TEST_F(FontChainTest, SharedIdeographsTakeTheFormsOfTheGamesLanguage) {
    auto picture = [&] {
        SurfacePtr line(Chain().Render("直骨", 40, 0, SDL_Color{255, 255, 255, 255}).Surface);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < line->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch);
            // Copies only the w pixels of each row, so padding bytes up to the pitch cannot make
            // equal pictures differ.
            pixels.insert(pixels.end(), row, row + line->w);
        }
        return pixels;
    };
    std::vector<std::uint32_t> japanese = picture();
    // The collection starts at index 0, which is also the answer for "ja", so nothing changes.
    EXPECT_FALSE(Chain().SetLanguage("ja")) << "Japanese forms to begin with";
    EXPECT_TRUE(Chain().SetLanguage("zh-Hans"));
    EXPECT_EQ(Chain().GetFace(1).Index, 2);
    // Also shows that the handle opened for the first picture was dropped; a cached one would draw
    // the same pixels again.
    EXPECT_NE(picture(), japanese);
    EXPECT_FALSE(Chain().SetLanguage("zh-Hans"));
    // "de" has no face of its own and maps to 0, which differs from the current 2 and so counts as
    // a change.
    EXPECT_TRUE(Chain().SetLanguage("de"));
    EXPECT_EQ(picture(), japanese) << "other languages read the Japanese forms";
    EXPECT_EQ(FontChain::CjkFaceFor("ko"), 1);
    EXPECT_EQ(FontChain::CjkFaceFor("zh-Hant"), 3);
}

TEST_F(FontChainTest, AMissingFallbackIsSkippedWithOneWarning) {
    std::vector<FontFace> faces{{std::string(Renderer::DefaultFontPath)}, {"/nonexistent/NoSuch.ttc"}};
    ChainInUse = std::make_unique<FontChain>(faces);
    EXPECT_EQ(ChainInUse->FindFont(U'日'), -1);
    // A second, different character is needed: FindFont remembers the first, so asking for it
    // again would not reach the missing face at all.
    EXPECT_EQ(ChainInUse->FindFont(U'本'), -1);
    SurfacePtr picture(ChainInUse->Render("a日", 20, 0, SDL_Color{255, 255, 255, 255}).Surface);
    EXPECT_TRUE(picture) << "the rest of the line is still drawn";
    int missingFont = 0;
    for (const std::string& w : m_Warnings) {
        // The characters without a font log warnings too, so only those naming the missing file
        // are counted.
        missingFont += w.find("NoSuch.ttc") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(missingFont, 1);
}

// Every text of the built-in tables, in every language column, has a font for each character.
TEST_F(FontChainTest, EveryTextOfTheTablesIsDrawable) {
    std::filesystem::path folder = std::filesystem::path(LIFESIM_DATA_DIR) / "Localization";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".csv") {
            continue;
        }
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::istringstream lines(text.str());
        for (std::string line; std::getline(lines, line);) {
            // A non-fatal check, so one run reports every line that has a character without a
            // font.
            EXPECT_TRUE(Drawable(line)) << entry.path().filename();
        }
    }
    // Without this, a folder holding no tables would pass the test with nothing checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine::render
