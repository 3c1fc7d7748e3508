#pragma once

#include <cstddef>
#include <map>

#include "engine/resources/Rgba.h"
#include "render/SolidFills.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine::render {

// Rounded rectangles and circles in whole output pixels, drawn as four corners copied from a cached
// disc texture per radius (white, tinted by the colour when drawn) and three plain fills between
// them: a few copies instead of a triangle fan filled triangle by triangle. The parts do not
// overlap, so a translucent colour blends evenly.
class RoundedShapes {
public:
    // Radii kept at once; past it the cache starts afresh.
    static constexpr std::size_t MaxRadii = 64;

    // Borrows renderer and fills, which must outlive this.
    RoundedShapes(SDL_Renderer* renderer, SolidFills& fills) : m_Renderer(renderer), m_Fills(fills) {}
    ~RoundedShapes();
    RoundedShapes(const RoundedShapes&) = delete;
    RoundedShapes& operator=(const RoundedShapes&) = delete;

    // area in output pixels; radius at least 1 and at most half the shorter side.
    void Fill(const SDL_Rect& area, int radius, Rgba colour);

    // A plain fill: opaque colours are written without blending, which is the fast path.
    void FillRect(const SDL_Rect& area, Rgba colour);

    std::size_t GetCachedRadiusCount() const { return m_Discs.size(); }

private:
    // A disc of diameter 2 x radius: a pixel is in when its centre is within the radius.
    SDL_Texture* Disc(int radius);
    void Clear();

    SDL_Renderer* m_Renderer;
    SolidFills& m_Fills;
    std::map<int, SDL_Texture*> m_Discs;  // null: the texture could not be made
};

}  // namespace engine::render
