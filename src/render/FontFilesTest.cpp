#include "render/FontFiles.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/FontChain.h"
#include "render/Renderer.h"
#include "render/SurfacePtr.h"

namespace engine::render {
namespace {

class FontFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    void TearDown() override { TTF_Quit(); }

    // The line as an ARGB picture's bytes, with its size in front.
    static std::string Picture(_TTF_Font* font, const char* text) {
        SurfacePtr line(TTF_RenderUTF8_Blended(font, text, SDL_Color{20, 30, 40, 255}));
        if (!line) {
            return {};
        }
        std::string bytes = std::to_string(line->w) + "x" + std::to_string(line->h) + ":";
        for (int y = 0; y < line->h; ++y) {
            bytes.append(
                static_cast<const char*>(line->pixels) + static_cast<std::ptrdiff_t>(y) * line->pitch,
                static_cast<std::size_t>(line->w) * 4);
        }
        return bytes;
    }
};

// A font read through the mapped file draws and measures as the one SDL_ttf opens from its path,
// for plain and shaped text, a face of a collection and a bitmap font.
TEST_F(FontFilesTest, AMappedFontDrawsAsTheFontOpenedFromItsPath) {
    const struct {
        std::string Path;
        long Index;
        int Size;
        const char* Text;
    } cases[] = {
        {std::string(Renderer::DefaultFontPath), 0, 16, "Salary 1,250 a month"},
        {std::string(Renderer::DefaultFontPath), 0, 31, "Ğüç Жизнь"},
        {std::string(FontChain::CjkFontPath), 1, 20, "인생 시뮬레이터"},
        {std::string(FontChain::NotoFolder) + "NotoSansArabic-Regular.ttf", 0, 18, "محاكي الحياة"},
        {std::string(Renderer::DefaultEmojiFontPath), 0, Renderer::EmojiNativeSize, "🚗"},
    };
    FontFiles files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        _TTF_Font* mapped = files.Open(c.Path, c.Size, c.Index);
        _TTF_Font* direct = TTF_OpenFontIndex(c.Path.c_str(), c.Size, c.Index);
        ASSERT_NE(mapped, nullptr) << TTF_GetError();
        ASSERT_NE(direct, nullptr) << TTF_GetError();
        EXPECT_TRUE(files.IsMapped(c.Path));
        int mappedWidth = 0;
        int directWidth = 0;
        TTF_SizeUTF8(mapped, c.Text, &mappedWidth, nullptr);
        TTF_SizeUTF8(direct, c.Text, &directWidth, nullptr);
        EXPECT_EQ(mappedWidth, directWidth);
        EXPECT_EQ(TTF_FontHeight(mapped), TTF_FontHeight(direct));
        const std::string picture = Picture(direct, c.Text);
        EXPECT_FALSE(picture.empty());
        EXPECT_TRUE(Picture(mapped, c.Text) == picture) << "the pictures differ";
        TTF_CloseFont(mapped);
        TTF_CloseFont(direct);
    }
}

// Several sizes of one file share its mapping, and each font stays usable after the others close.
TEST_F(FontFilesTest, SizesOfOneFileShareItsMapping) {
    FontFiles files;
    const std::string path(Renderer::DefaultFontPath);
    _TTF_Font* small = files.Open(path, 12, 0);
    _TTF_Font* large = files.Open(path, 40, 0);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    TTF_CloseFont(small);
    int width = 0;
    EXPECT_EQ(TTF_SizeUTF8(large, "still here", &width, nullptr), 0);
    EXPECT_GT(width, 0);
    TTF_CloseFont(large);
}

// What cannot be mapped fails as SDL_ttf's own open of the path does, and is asked again each time.
TEST_F(FontFilesTest, AFileThatCannotBeMappedFailsAsSdlTtfsOwnOpen) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("font-files-test-" + std::to_string(getpid()) + ".ttf");
    std::ofstream(empty).close();
    FontFiles files;
    for (const std::string path :
         {std::string("/nonexistent/NoSuch.ttf"), empty.string(), std::string("/tmp")}) {
        SCOPED_TRACE(path);
        SDL_ClearError();
        EXPECT_EQ(TTF_OpenFontIndex(path.c_str(), 16, 0), nullptr);
        const std::string expected = TTF_GetError();
        SDL_ClearError();
        EXPECT_EQ(files.Open(path, 16, 0), nullptr);
        EXPECT_EQ(std::string(TTF_GetError()), expected);
        EXPECT_FALSE(files.IsMapped(path));
        EXPECT_EQ(files.Open(path, 16, 0), nullptr);
    }
    std::filesystem::remove(empty);
}

}  // namespace
}  // namespace engine::render
