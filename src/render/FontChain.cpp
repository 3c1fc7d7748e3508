/*
 * Draws one line of UTF-8 text as a single picture, taking each character from the first face that
 * has it. Runs cuts the text into runs by asking FindFont and HasGlyph, which read glyph tables
 * through one probe handle per face. Measure and Render then go through FontFor and Open, which
 * keep separate handles per face, size and style in a list ordered by last use. A face number is
 * an index into m_Faces, m_Probes and m_Missing alike, so the three must keep the same length and
 * order.
 */
#include "render/FontChain.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "render/FontRuns.h"
#include "render/SurfacePtr.h"

namespace engine::render {

namespace {

// Size for the handles of scalable faces that only answer whether a glyph exists, which does not
// depend on the size.
constexpr int ProbeSize = 16;

int TtfStyle(int style) {
    // Renderer's bits: 1 bold, 2 italic.
    return ((style & 1) != 0 ? TTF_STYLE_BOLD : 0) | ((style & 2) != 0 ? TTF_STYLE_ITALIC : 0);
}

// Rows [first, last) of the picture that hold any ink; first == last when none does.
std::pair<int, int> InkRows(const SDL_Surface& s) {
    // The range starts crossed, so a picture without ink ends with first >= last and gives {0, 0}.
    // With ink in rows 3 to 5 the result is {3, 6}.
    int first = s.h;
    int last = 0;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        // The top byte of an ARGB8888 pixel is its alpha, so even the faintest edge pixel counts
        // as ink.
        bool ink = std::any_of(row, row + s.w, [](std::uint32_t p) { return (p >> 24) != 0; });
        if (ink) {
            first = std::min(first, y);
            last = y + 1;
        }
    }
    return first < last ? std::pair{first, last} : std::pair{0, 0};
}

// Lays src over dst at (x, y), both ARGB8888 with straight alpha.
void Over(const SDL_Surface& src, SDL_Surface& dst, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy) {
        int dy = y + sy;
        // Rows outside dst are skipped, which Render relies on: a picture's blank top rows may lie
        // above the finished line.
        if (dy < 0 || dy >= dst.h) {
            continue;
        }
        const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src.pixels) +
                                                                sy * src.pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst.pixels) + dy * dst.pitch);
        for (int sx = 0; sx < src.w; ++sx) {
            int dx = x + sx;
            std::uint32_t s = in[sx];
            std::uint32_t sa = s >> 24;
            // Skipping sa == 0 also keeps a, the divisor below, from being zero.
            if (dx < 0 || dx >= dst.w || sa == 0) {
                continue;
            }
            std::uint32_t d = out[dx];
            std::uint32_t da = d >> 24;
            // What still shows of dst through src. With sa = 128 over an opaque pixel, keep = 255
            // * 127 / 255 = 127 and a = 255; over an empty pixel keep is 0 and the source colour
            // comes through unchanged.
            std::uint32_t keep = da * (255 - sa) / 255;
            std::uint32_t a = sa + keep;
            auto channel = [&](int shift) {
                std::uint32_t sc = (s >> shift) & 0xFF;
                std::uint32_t dc = (d >> shift) & 0xFF;
                return ((sc * sa + dc * keep) / a) << shift;
            };
            out[dx] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

// The order is the priority, since FindFont stops at the first face with the character. The CJK
// entry must carry exactly CjkFontPath, because SetLanguage recognises it by that path.
std::vector<FontFace> FontChain::DefaultFallbacks() {
    std::string noto(NotoFolder);
    return {
        {std::string(CjkFontPath)},
        {noto + "NotoSansArabic-Regular.ttf"},
        {noto + "NotoSansHebrew-Regular.ttf"},
        {noto + "NotoSansDevanagari-Regular.ttf"},
        {noto + "NotoSansThai-Regular.ttf"},
        {noto + "NotoSans-Regular.ttf"},
    };
}

// Tags are compared whole, so "ja", "de" and a bare "zh" all get face 0.
long FontChain::CjkFaceFor(std::string_view language) {
    // The order of the faces in NotoSansCJK-Regular.ttc: JP, KR, SC, TC, HK.
    if (language == "ko") {
        return 1;
    }
    if (language == "zh-Hans") {
        return 2;
    }
    if (language == "zh-Hant") {
        return 3;
    }
    return 0;
}

bool FontChain::SetLanguage(std::string_view language) {
    bool changed = false;
    long index = CjkFaceFor(language);
    for (int face = 0; face < static_cast<int>(m_Faces.size()); ++face) {
        if (m_Faces[face].Path == CjkFontPath && m_Faces[face].Index != index) {
            // Entries of m_Open do not record the collection index, so a handle left open here
            // would still match in Open and go on drawing the old language's forms.
            Close(face);
            m_Faces[face].Index = index;
            changed = true;
        }
    }
    return changed;
}

// Pointers that TextFont or Open returned earlier for this face are invalid afterwards. The probe
// goes back to null, so the next Probe opens the face again with its current index.
void FontChain::Close(int face) {
    for (auto it = m_Open.begin(); it != m_Open.end();) {
        if (it->Face == face) {
            TTF_CloseFont(it->Font);
            it = m_Open.erase(it);
        } else {
            ++it;
        }
    }
    if (m_Probes[face] != nullptr) {
        TTF_CloseFont(m_Probes[face]);
        m_Probes[face] = nullptr;
    }
}

// The sizes come from m_Faces, not from the parameter, which has been moved from by then. This
// depends on m_Faces being declared before the other two.
FontChain::FontChain(std::vector<FontFace> faces)
    : m_Faces(std::move(faces)), m_Probes(m_Faces.size(), nullptr), m_Missing(m_Faces.size(), false) {}

FontChain::~FontChain() {
    for (OpenFont& open : m_Open) {
        TTF_CloseFont(open.Font);
    }
    for (_TTF_Font* probe : m_Probes) {
        if (probe != nullptr) {
            TTF_CloseFont(probe);
        }
    }
}

_TTF_Font* FontChain::TextFont(int pixelSize, int style) {
    return m_Faces.empty() ? nullptr : Open(0, pixelSize, style);
}

_TTF_Font* FontChain::Probe(int face) {
    // The range check lets a caller pass the -1 of FindFont and get null back.
    if (face < 0 || static_cast<std::size_t>(face) >= m_Faces.size() || m_Missing[face]) {
        return nullptr;
    }
    if (m_Probes[face] == nullptr) {
        const FontFace& f = m_Faces[face];
        m_Probes[face] = m_Files.Open(f.Path, f.NativeSize > 0 ? f.NativeSize : ProbeSize, f.Index);
        if (m_Probes[face] == nullptr) {
            // Remembering the failure keeps later look-ups from trying the file and warning again.
            m_Missing[face] = true;
            Log::Warning(fmt::format("Cannot open the font '{}': {}; its characters come from the others",
                                     f.Path, TTF_GetError()));
        }
    }
    return m_Probes[face];
}

// A face that cannot be opened counts as having no glyphs, so the search moves on to the next one.
bool FontChain::HasGlyph(int face, char32_t c) {
    _TTF_Font* probe = Probe(face);
    return probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(c)) != 0;
}

int FontChain::FindFont(char32_t c) {
    if (auto found = m_FontOf.find(c); found != m_FontOf.end()) {
        return found->second;
    }
    int font = -1;
    for (int face = 0; face < static_cast<int>(m_Faces.size()); ++face) {
        if (HasGlyph(face, c)) {
            font = face;
            break;
        }
    }
    if (font < 0) {
        Log::Warning(fmt::format("No font has the character U+{:04X}", static_cast<std::uint32_t>(c)));
    }
    // The answer -1 is stored as well, so a character that no face has is searched for and warned
    // about once.
    m_FontOf.emplace(c, font);
    return font;
}

// Begin and End of a run are byte offsets into this text, so the runs must be used with the same
// text.
std::vector<FontRun> FontChain::Runs(std::string_view text) {
    std::vector<FontRun> runs = SplitIntoFontRuns(
        text, [this](char32_t c) { return FindFont(c); },
        [this](int face, char32_t c) { return HasGlyph(face, c); });
    OrderForDisplay(runs, StartsRightToLeft(text));
    return runs;
}

// The face number is not checked here and must be valid. The handle stays owned by the chain, and
// a later Open may close it to make room.
_TTF_Font* FontChain::Open(int face, int pixelSize, int style) {
    const FontFace& f = m_Faces[face];
    // Replacing the size before the search lets requests for 20 and 40 pixels share a bitmap
    // face's one handle.
    if (f.NativeSize > 0) {
        pixelSize = f.NativeSize;
    }
    auto it = std::find_if(m_Open.begin(), m_Open.end(), [&](const OpenFont& o) {
        return o.Face == face && o.PixelSize == pixelSize && o.Style == style;
    });
    if (it != m_Open.end()) {
        // Moves the entry to the back as the latest used; splice leaves the iterator valid for the
        // next line.
        m_Open.splice(m_Open.end(), m_Open, it);
        return it->Font;
    }
    // Probe remembers fallbacks that would not open, so a missing file is not tried again at every
    // new size.
    if (face != 0 && Probe(face) == nullptr) {
        return nullptr;
    }
    _TTF_Font* font = m_Files.Open(f.Path, pixelSize, f.Index);
    if (font == nullptr) {
        return nullptr;
    }
    // Room is made only after the new font has opened, so a failed open costs no cached handle.
    if (m_Open.size() >= MaxOpenFonts) {
        TTF_CloseFont(m_Open.front().Font);
        m_Open.pop_front();
    }
    TTF_SetFontStyle(font, TtfStyle(style));
    m_Open.push_back({face, pixelSize, style, font});
    return font;
}

_TTF_Font* FontChain::FontFor(const FontRun& run, int pixelSize, int style, float& scale) {
    _TTF_Font* font = Open(run.Font, pixelSize, style);
    if (font == nullptr) {
        return nullptr;
    }
    int native = m_Faces[run.Font].NativeSize;
    // For a face of native size 100 and a request for 20 pixels, scale is 0.2.
    scale = native > 0 ? static_cast<float>(pixelSize) / static_cast<float>(native) : 1.0f;
    // Direction and script stay on the shared handle, so they are set for every run; otherwise the
    // settings of the run before would carry over.
    TTF_SetFontDirection(font, run.RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // Unknown, as the font library starts: the plain shaper, right for Latin, Cyrillic and CJK.
    TTF_SetFontScriptName(font, run.Script.size() == 4 ? run.Script.c_str() : "Zzzz");
    return font;
}

// True when the text font alone can draw the whole line left to right without a particular script.
bool FontChain::IsSimple(const std::vector<FontRun>& runs) const {
    return runs.size() == 1 && runs.front().Font == 0 && !runs.front().RightToLeft &&
           runs.front().Script.empty();
}

FontChain::Size FontChain::Measure(std::string_view text, int pixelSize, int style) {
    _TTF_Font* textFont = TextFont(pixelSize, style);
    if (textFont == nullptr) {
        return {};
    }
    Size size{0, TTF_FontHeight(textFont)};
    for (const FontRun& run : Runs(text)) {
        float scale = 1.0f;
        _TTF_Font* font = FontFor(run, pixelSize, style, scale);
        int width = 0;
        int height = 0;
        if (font != nullptr &&
            TTF_SizeUTF8(font, std::string(text.substr(run.Begin, run.End - run.Begin)).c_str(), &width,
                         &height) == 0) {
            // Rounded run by run, as Render sizes each scaled picture. Rounding only the total
            // could differ from the drawn width.
            size.Width += static_cast<int>(std::lround(static_cast<float>(width) * scale));
        }
    }
    return size;
}

FontChain::Line FontChain::Render(std::string_view text, int pixelSize, int style, SDL_Color colour) {
    // Opaque text leaves only glyph coverage in the alpha, which InkRows and Over work on.
    colour.a = 255;
    _TTF_Font* textFont = TextFont(pixelSize, style);
    if (textFont == nullptr || text.empty()) {
        return {};
    }
    std::vector<FontRun> runs = Runs(text);
    if (IsSimple(runs)) {
        // An earlier run may have left another direction or script on this cached handle.
        TTF_SetFontDirection(textFont, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(textFont, "Zzzz");
        return {TTF_RenderUTF8_Blended(textFont, std::string(text).c_str(), colour), 0};
    }

    struct Placed {
        SurfacePtr Picture;
        int X;
        int Y;  // of the picture's top, from the top of the text font's line box
    };
    // Pictures are held until all runs are drawn, because the line's height depends on the ink of
    // each of them.
    std::vector<Placed> placed;
    // Read before the loop, since opening fonts for the runs can push this handle out of the list.
    int ascent = TTF_FontAscent(textFont);
    int lineHeight = TTF_FontHeight(textFont);
    int x = 0;
    int top = 0;
    int bottom = lineHeight;
    for (const FontRun& run : runs) {
        float scale = 1.0f;
        _TTF_Font* font = FontFor(run, pixelSize, style, scale);
        if (font == nullptr) {
            continue;
        }
        std::string part(text.substr(run.Begin, run.End - run.Begin));
        SurfacePtr drawn(TTF_RenderUTF8_Blended(font, part.c_str(), colour));
        if (!drawn) {
            continue;  // nothing visible, such as a zero-width joiner alone
        }
        // InkRows and Over read 32-bit pixels with alpha in the top byte.
        SurfacePtr picture(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!picture) {
            continue;
        }
        if (scale != 1.0f) {
            int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->w) * scale)));
            int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->h) * scale)));
            SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!scaled || SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) != 0) {
                continue;
            }
            picture = std::move(scaled);
        }
        // Puts the run's baseline on the text font's. With ascents of 20 and 26, y is -6: the
        // picture starts 6 rows above the line box.
        int y = ascent - static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font)) * scale));
        auto [inkTop, inkBottom] = InkRows(*picture);
        // Only ink widens the line, not a font's empty margins. With y = -6 and inkTop = 2, top
        // becomes -4.
        if (inkTop < inkBottom) {
            top = std::min(top, y + inkTop);
            bottom = std::max(bottom, y + inkBottom);
        }
        // Read before the picture is moved away.
        int width = picture->w;
        placed.push_back({std::move(picture), x, y});
        x += width;
    }
    if (x <= 0) {
        return {};
    }
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, x, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
    if (line == nullptr) {
        return {};
    }
    SDL_FillRect(line, nullptr, 0);
    for (const Placed& p : placed) {
        // Shifts rows so that top becomes row 0. With Y = -6 and top = -4 the picture starts at
        // row -2, and the two rows Over drops hold no ink.
        Over(*p.Picture, *line, p.X, p.Y - top);
    }
    // With a line box of 28 rows, top = -4 and bottom = 31, the picture has 35 rows and 3 of them
    // are Below.
    return {line, bottom - lineHeight};
}

}  // namespace engine::render
