#pragma once

#include <cstddef>
#include <list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/FontFace.h"
#include "render/FontFiles.h"
#include "render/FontRun.h"

struct SDL_Surface;
struct SDL_Color;
struct _TTF_Font;

namespace engine::render {

// The text font followed by fonts for the scripts it lacks: every character of a line is drawn by
// the first font that has it, each run shaped for its script and direction, all on the text font's
// baseline. Fonts are opened per pixel size on first use; a fallback that cannot be opened is
// skipped with one warning. The font library must be started while this lives.
class FontChain {
public:
    static constexpr std::size_t MaxOpenFonts = 32;
    static constexpr std::string_view CjkFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr std::string_view NotoFolder = "/usr/share/fonts/truetype/noto/";

    // The fonts of fonts-noto-cjk and fonts-noto-core for the scripts of the game's languages:
    // Chinese, Japanese and Korean, Arabic, Hebrew, Devanagari, Thai, then Noto's wide Latin,
    // Greek and Cyrillic.
    static std::vector<FontFace> DefaultFallbacks();
    // The face of the CJK collection whose forms of the shared ideographs a reader of the language
    // expects: Japanese (also for every other language), Korean, Simplified or Traditional Chinese.
    static long CjkFaceFor(std::string_view language);

    // faces.front() is the text font.
    explicit FontChain(std::vector<FontFace> faces);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The text font at a pixel size and Renderer style bits; null when it cannot be opened.
    _TTF_Font* TextFont(int pixelSize, int style);

    std::size_t GetFaceCount() const { return m_Faces.size(); }
    const FontFace& GetFace(int face) const { return m_Faces.at(face); }
    // Switches the CJK collection to the language's face; true when that changed anything.
    bool SetLanguage(std::string_view language);
    // The first face that has the character, -1 when none has.
    int FindFont(char32_t c);
    bool HasGlyph(int face, char32_t c);
    // The line's runs in drawing order, left to right.
    std::vector<FontRun> Runs(std::string_view text);

    struct Size {
        int Width = 0;
        int Height = 0;  // the text font's line height
    };
    // As Render draws it; zero when the text font cannot be opened.
    Size Measure(std::string_view text, int pixelSize, int style);

    struct Line {
        SDL_Surface* Surface = nullptr;  // owned by the caller; null when nothing could be drawn
        // Rows of the picture below the text font's line box (a deep descender of another script).
        int Below = 0;
    };
    // One line in colour (its alpha ignored), as an ARGB picture.
    Line Render(std::string_view text, int pixelSize, int style, SDL_Color colour);

private:
    struct OpenFont {
        int Face;
        int PixelSize;
        int Style;
        _TTF_Font* Font;
    };

    // The face ready for a run: opened at the size (bitmap faces at theirs, scale tells how to
    // reach the size), direction and script set. Null when the face cannot be opened.
    _TTF_Font* FontFor(const FontRun& run, int pixelSize, int style, float& scale);
    _TTF_Font* Open(int face, int pixelSize, int style);
    _TTF_Font* Probe(int face);
    bool IsSimple(const std::vector<FontRun>& runs) const;
    void Close(int face);

    FontFiles m_Files;  // first: every font below is closed before its file goes
    std::vector<FontFace> m_Faces;
    std::vector<_TTF_Font*> m_Probes;  // one handle per face for glyph look-ups
    std::vector<bool> m_Missing;       // faces that would not open
    std::list<OpenFont> m_Open;        // oldest use first
    std::unordered_map<char32_t, int> m_FontOf;
};

}  // namespace engine::render
