#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/SurfacePtr.h"

struct _TTF_Font;
struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::render {

// Colour emoji at the emoji font's one bitmap size. SDL_ttf shapes every text with HarfBuzz,
// which asks FreeType for the glyph's advance, and for a bitmap font that decodes the glyph's
// picture; SDL_ttf decodes it twice more for its metrics and its pixels. A lone codepoint needs
// no shaping: its picture is decoded once here, into the surface SDL_ttf makes of it (a test
// compares the two over every emoji the game draws). Sequences and anything unusual go to
// SDL_ttf.
class EmojiGlyphs {
public:
    // font is SDL_ttf's face of the same file at its native size; it must outlive this.
    EmojiGlyphs(const std::string& fontPath, _TTF_Font* font);
    ~EmojiGlyphs();
    EmojiGlyphs(const EmojiGlyphs&) = delete;
    EmojiGlyphs& operator=(const EmojiGlyphs&) = delete;

    // The glyph (UTF-8) in white, as TTF_RenderUTF8_Blended draws it; the caller frees it. Null
    // when neither way can draw it. The last one drawn is kept: the renderer asks for a glyph's
    // size and then for its scaled copy.
    SDL_Surface* Render(std::string_view glyph) const;
    // Only the single decode; null where Render would ask SDL_ttf.
    SDL_Surface* RenderDirect(std::string_view glyph) const;

    // Decodes the glyphs a frame is about to draw on several threads at once, each with a face of
    // its own (a face serves one thread only): a new screen's emoji are otherwise decoded one by
    // one in its first frame. Render hands each out once; what the frame did not draw goes with
    // DropPrepared.
    void Prepare(const std::vector<std::string>& glyphs, unsigned threads);
    void DropPrepared() const;
    // The glyph as prepared, until Render hands it out; null when it was not.
    const SDL_Surface* FindPrepared(std::string_view glyph) const;
    std::size_t GetPreparedCount() const { return m_Prepared.size(); }

private:
    std::string m_FontPath;
    _TTF_Font* m_Font;
    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Face = nullptr;
    mutable std::string m_LastGlyph;
    mutable SurfacePtr m_Last;
    mutable std::unordered_map<std::string, SurfacePtr> m_Prepared;
};

}  // namespace engine::render
