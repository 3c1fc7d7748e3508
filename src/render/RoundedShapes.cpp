/*
 * Paints rounded rectangles by copying the four quarters of a white disc into the corners and
 * filling the rest with plain rects. Disc makes one texture per radius and keeps it in m_Discs;
 * Fill tints it for the call at hand, and falls back to a square-cornered FillRect when there is
 * no disc.
 */
#include "render/RoundedShapes.h"

#include <SDL.h>

#include <cstdint>

#include <fmt/format.h>

#include "engine/Log.h"
#include "render/SurfacePtr.h"

namespace engine::render {

// Must run while the SDL renderer still exists, since the textures belong to it.
RoundedShapes::~RoundedShapes() {
    Clear();
}

void RoundedShapes::FillRect(const SDL_Rect& area, Rgba colour) {
    // Fill relies on empty areas being dropped here: a 40 x 40 area with radius 20 leaves nothing
    // between its corners.
    if (area.w <= 0 || area.h <= 0 || colour.A == 0) {
        return;
    }
    if (colour.A == 255) {
        m_Fills.Fill(area, colour);
        return;
    }
    m_Fills.Blend(SDL_FRect{static_cast<float>(area.x), static_cast<float>(area.y),
                            static_cast<float>(area.w), static_cast<float>(area.h)},
                  colour);
}

void RoundedShapes::Fill(const SDL_Rect& area, int radius, Rgba colour) {
    if (area.w <= 0 || area.h <= 0 || colour.A == 0) {
        return;
    }
    SDL_Texture* disc = radius >= 1 ? Disc(radius) : nullptr;
    if (disc == nullptr) {
        FillRect(area, colour);
        return;
    }
    const int r = radius;
    // The disc is shared by all calls of this radius and keeps its last tint, so colour and alpha
    // are set anew each time.
    SDL_SetTextureColorMod(disc, colour.R, colour.G, colour.B);
    SDL_SetTextureAlphaMod(disc, colour.A);
    const int right = area.x + area.w - r;
    const int bottom = area.y + area.h - r;
    const SDL_Rect corners[4][2] = {{{0, 0, r, r}, {area.x, area.y, r, r}},
                                    {{r, 0, r, r}, {right, area.y, r, r}},
                                    {{0, r, r, r}, {area.x, bottom, r, r}},
                                    {{r, r, r, r}, {right, bottom, r, r}}};
    for (const auto& [source, target] : corners) {
        SDL_RenderCopy(m_Renderer, disc, &source, &target);
    }
    // Between the corners: the top and bottom bands, then the middle at full width.
    FillRect({area.x + r, area.y, area.w - 2 * r, r}, colour);
    FillRect({area.x + r, bottom, area.w - 2 * r, r}, colour);
    FillRect({area.x, area.y + r, area.w, area.h - 2 * r}, colour);
}

SDL_Texture* RoundedShapes::Disc(int radius) {
    // A stored null counts as found, so a radius that failed is not tried again until the cache is
    // cleared.
    if (auto found = m_Discs.find(radius); found != m_Discs.end()) {
        return found->second;
    }
    if (m_Discs.size() >= MaxRadii) {
        // Destroys every disc, so a pointer from an earlier call must not be kept across this one.
        Clear();
    }
    const int size = 2 * radius;
    SDL_Texture* texture = nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        const float r = static_cast<float>(radius);
        for (int y = 0; y < size; ++y) {
            auto* row =
                reinterpret_cast<std::uint8_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
            // Measured from the pixel's centre. With radius 2 the outermost pixel is 1.5 off on
            // both axes: 4.5 exceeds 4, so it stays out.
            const float dy = static_cast<float>(y) + 0.5f - r;
            for (int x = 0; x < size; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - r;
                const bool inside = dx * dx + dy * dy <= r * r;
                row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
                row[4 * x + 3] = inside ? 255 : 0;
            }
        }
        texture = SDL_CreateTextureFromSurface(m_Renderer, surface.get());
    }
    if (texture == nullptr) {
        Log::Warning(fmt::format("Cannot make a rounded corner of radius {}: {}", radius, SDL_GetError()));
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    m_Discs.emplace(radius, texture);
    return texture;
}

void RoundedShapes::Clear() {
    for (auto& [radius, texture] : m_Discs) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    m_Discs.clear();
}

}  // namespace engine::render
