#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>

#include "engine/resources/Rgba.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine::render {

// Solid rectangles. On the software renderer a large one is copied from a cached texture of its
// colour: SDL's own opaque fill writes with stores that bypass the cache, so a fill of a large
// area, and everything later drawn over it, costs several times what a plain copy of the same
// pixels does; the pixels are exactly those SDL's fill would paint. A translucent one is blended
// from the same texture faded by its alpha, which SDL blits four times faster than it blends a fill
// (a screen-wide shade costs a quarter of a millisecond, not more than one), within two levels of
// a channel of SDL's blended fill. Other renderers fill as usual.
class SolidFills {
public:
    // Smaller areas are filled by SDL directly.
    static constexpr int MinCopiedPixels = 1024;
    // What a blend by copy may differ from SDL's blended fill by, in a colour channel.
    static constexpr int MaxBlendDifference = 2;
    // Colours kept at once, and their textures' pixels at most, in outputs' worth.
    static constexpr std::size_t MaxColours = 16;
    static constexpr int MaxOutputs = 4;

    // Borrows renderer, which must outlive this.
    explicit SolidFills(SDL_Renderer* renderer);
    ~SolidFills();
    SolidFills(const SolidFills&) = delete;
    SolidFills& operator=(const SolidFills&) = delete;

    // area in output pixels, colour taken as opaque; drawn within the renderer's clip. Leaves the
    // renderer's blend mode at blending.
    void Fill(const SDL_Rect& area, Rgba colour);
    // A fractional area covers the pixels SDL's fill of it covers.
    void Fill(const SDL_FRect& area, Rgba colour);
    // The colour blended over what is there by its alpha, over the pixels SDL's blended fill of the
    // area covers.
    void Blend(const SDL_FRect& area, Rgba colour);

    bool IsCopying() const { return m_Software; }
    // While part of a picture is drawn again under a narrower clip: the clip the whole drawing has,
    // so that each fill is made the same way and paints the same pixels. Null when there is none.
    void SetWholeClip(const SDL_Rect* clip);
    std::size_t GetCachedColourCount() const { return m_Textures.size(); }

private:
    struct Entry {
        std::uint32_t Colour = 0;  // 0xRRGGBB
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
    };

    // The target within the output and the clip, and the colour's texture to copy into it (null
    // for an area too small to copy, or when no texture can be made); false when nothing shows.
    bool Prepare(const SDL_Rect& area, Rgba colour, SDL_Rect& target, SDL_Texture*& texture);
    static SDL_Rect Truncated(const SDL_FRect& area);
    // The colour's opaque texture of at least width x height pixels; null when it cannot be made.
    SDL_Texture* Texture(Rgba colour, int width, int height, int outputPixels);
    void Trim(int outputPixels);

    SDL_Renderer* m_Renderer;
    bool m_Software = false;
    std::uint32_t m_Format = 0;   // the output's pixel format, so a copy needs no conversion
    std::list<Entry> m_Textures;  // most recent first
    bool m_HasWholeClip = false;
    std::array<int, 4> m_WholeClip{};  // x, y, w, h while drawing part of a picture
};

}  // namespace engine::render
