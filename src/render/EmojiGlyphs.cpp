#include "render/EmojiGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/Workers.h"

namespace engine::render {

namespace {

constexpr char32_t EmojiPresentation = 0xFE0F;

// The one codepoint of a glyph, also when the emoji presentation selector follows it.
std::optional<char32_t> LoneCodepoint(std::string_view text) {
    char32_t codepoints[2] = {0, 0};
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size() || count == 2) {
            return std::nullopt;
        }
        char32_t codepoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        codepoints[count++] = codepoint;
        i += length;
    }
    if (count == 1 || (count == 2 && codepoints[1] == EmojiPresentation)) {
        return codepoints[0];
    }
    return std::nullopt;
}

SDL_Surface* Decode(FT_FaceRec_* face, _TTF_Font* font, std::string_view glyph) {
    const std::optional<char32_t> codepoint = LoneCodepoint(glyph);
    if (face == nullptr || !codepoint || SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        return nullptr;
    }
    const FT_UInt index = FT_Get_Char_Index(face, *codepoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) {
        return nullptr;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int ascent = TTF_FontAscent(font);
    const int height = TTF_FontHeight(font);
    const auto advance = static_cast<int>(slot->advance.x >> 6);
    const auto width = static_cast<int>(bitmap.width);
    const auto rows = static_cast<int>(bitmap.rows);
    const int top = ascent - slot->bitmap_top;
    // A picture that reaches out of its advance and line is left to SDL_ttf's own layout.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || width <= 0 ||
        rows <= 0 || slot->bitmap_left < 0 || slot->bitmap_left + width > advance || top < 0 ||
        top + rows > height) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, advance, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    // FreeType's BGRA lies in memory as ARGB8888 does on a little-endian machine; SDL_ttf
    // copies it as it is.
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    std::memset(pixels, 0, static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(height));
    for (int y = 0; y < rows; ++y) {
        std::memcpy(pixels + static_cast<std::ptrdiff_t>(top + y) * surface->pitch + slot->bitmap_left * 4,
                    bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    return surface;
}

// Takes a new face at the font's one bitmap size; null when it is not such a font.
FT_FaceRec_* SelectBitmapSize(FT_Error opened, FT_FaceRec_* face) {
    if (opened != 0 || FT_IS_SCALABLE(face) || face->num_fixed_sizes != 1 || FT_Select_Size(face, 0) != 0) {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        return nullptr;
    }
    return face;
}

// A face of the font at its one bitmap size; null when it is not such a font.
FT_FaceRec_* OpenFace(FT_LibraryRec_* library, const std::string& fontPath) {
    FT_FaceRec_* face = nullptr;
    const FT_Error opened = FT_New_Face(library, fontPath.c_str(), 0, &face);
    return SelectBitmapSize(opened, face);
}

// Another face of the font that model read, for a worker thread: from the file's memory that
// model's stream holds when there is one, so that the workers neither open nor map it again.
FT_FaceRec_* OpenWorkerFace(FT_LibraryRec_* library, const FT_FaceRec_* model, const std::string& fontPath) {
    if (model->stream == nullptr || model->stream->base == nullptr) {
        return OpenFace(library, fontPath);
    }
    FT_FaceRec_* face = nullptr;
    const FT_Error opened =
        FT_New_Memory_Face(library, model->stream->base, static_cast<FT_Long>(model->stream->size), 0, &face);
    return SelectBitmapSize(opened, face);
}

}  // namespace

EmojiGlyphs::EmojiGlyphs(const std::string& fontPath, _TTF_Font* font) : m_FontPath(fontPath), m_Font(font) {
    if (m_Font == nullptr || FT_Init_FreeType(&m_Library) != 0) {
        m_Library = nullptr;
        return;
    }
    // Only a font of one bitmap size is read here: which size SDL_ttf took is then certain.
    m_Face = OpenFace(m_Library, fontPath);
}

EmojiGlyphs::~EmojiGlyphs() {
    if (m_Face != nullptr) {
        FT_Done_Face(m_Face);
    }
    if (m_Library != nullptr) {
        FT_Done_FreeType(m_Library);
    }
}

SDL_Surface* EmojiGlyphs::Render(std::string_view glyph) const {
    if (!m_Last || m_LastGlyph != glyph) {
        if (auto prepared = m_Prepared.find(std::string(glyph)); prepared != m_Prepared.end()) {
            m_Last = std::move(prepared->second);
            m_Prepared.erase(prepared);
        } else {
            m_Last.reset(RenderDirect(glyph));
        }
        if (!m_Last && m_Font != nullptr) {
            m_Last.reset(
                TTF_RenderUTF8_Blended(m_Font, std::string(glyph).c_str(), SDL_Color{255, 255, 255, 255}));
        }
        m_LastGlyph = glyph;
    }
    return m_Last ? SDL_DuplicateSurface(m_Last.get()) : nullptr;
}

SDL_Surface* EmojiGlyphs::RenderDirect(std::string_view glyph) const {
    return Decode(m_Face, m_Font, glyph);
}

void EmojiGlyphs::Prepare(const std::vector<std::string>& glyphs, unsigned threads) {
    if (m_Face == nullptr) {
        return;
    }
    std::vector<std::string> wanted;
    for (const std::string& glyph : glyphs) {
        if (!m_Prepared.contains(glyph) && !(m_Last && m_LastGlyph == glyph) &&
            std::find(wanted.begin(), wanted.end(), glyph) == wanted.end()) {
            wanted.push_back(glyph);
        }
    }
    const std::size_t count = std::min<std::size_t>(std::max(threads, 1U), wanted.size());
    if (count < 2) {
        return;  // one glyph is as quick to decode when it is drawn
    }
    std::vector<SurfacePtr> decoded(wanted.size());
    RunOnWorkers(count, [&](std::size_t worker, std::size_t workers) {
        // The first worker decodes with the face it already has.
        FT_LibraryRec_* library = nullptr;
        FT_FaceRec_* face = m_Face;
        if (worker != 0) {
            face = FT_Init_FreeType(&library) == 0 ? OpenWorkerFace(library, m_Face, m_FontPath) : nullptr;
        }
        for (std::size_t i = worker; face != nullptr && i < wanted.size(); i += workers) {
            decoded[i].reset(Decode(face, m_Font, wanted[i]));
        }
        if (worker != 0 && face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    });
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (decoded[i]) {
            m_Prepared.emplace(std::move(wanted[i]), std::move(decoded[i]));
        }
    }
}

const SDL_Surface* EmojiGlyphs::FindPrepared(std::string_view glyph) const {
    auto found = m_Prepared.find(std::string(glyph));
    return found != m_Prepared.end() ? found->second.get() : nullptr;
}

void EmojiGlyphs::DropPrepared() const {
    m_Prepared.clear();
}

}  // namespace engine::render
