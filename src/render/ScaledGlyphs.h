#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::render {

class EmojiGlyphs;

// Colour emoji already scaled to the pixel size they are drawn at: the emoji font holds bitmaps
// of one size only, and scaling one in every frame costs more than copying it. Scaled with the
// same linear filter a scaled copy uses, so they look the same. The least recently drawn go first.
class ScaledGlyphs {
public:
    static constexpr std::size_t DefaultCapacity = 256;

    // Borrows renderer, font and glyphs (which draw the font's emoji faster), which must outlive
    // this.
    ScaledGlyphs(SDL_Renderer* renderer, _TTF_Font* font, std::size_t capacity = DefaultCapacity,
                 const EmojiGlyphs* glyphs = nullptr);
    ~ScaledGlyphs();
    ScaledGlyphs(const ScaledGlyphs&) = delete;
    ScaledGlyphs& operator=(const ScaledGlyphs&) = delete;

    // The glyph (UTF-8, may be a sequence) as a white-tinted texture of width x height pixels;
    // null when the font cannot draw it or the size is empty.
    SDL_Texture* Get(std::string_view glyph, int width, int height);

    // A glyph to scale ahead of Get, from its picture at the font's size (borrowed).
    struct Wanted {
        std::string Glyph;
        int Width = 0;
        int Height = 0;
        const SDL_Surface* Native = nullptr;
    };
    // Scales those not cached on several threads at once and caches them as Get would, in order.
    void Prepare(const std::vector<Wanted>& wanted, unsigned threads);

    std::size_t GetCachedCount() const { return m_Order.size(); }

private:
    struct Entry {
        std::string Key;
        SDL_Texture* Texture = nullptr;
    };
    using Order = std::list<Entry>;

    static std::string KeyOf(std::string_view glyph, int width, int height);
    SDL_Texture* Make(std::string_view glyph, int width, int height) const;
    SDL_Texture* MakeTexture(SDL_Surface* scaled) const;
    void Store(std::string key, SDL_Texture* texture);

    SDL_Renderer* m_Renderer;
    _TTF_Font* m_Font;
    std::size_t m_Capacity;
    const EmojiGlyphs* m_Glyphs;
    Order m_Order;  // most recent first
    std::unordered_map<std::string, Order::iterator> m_Index;
};

}  // namespace engine::render
