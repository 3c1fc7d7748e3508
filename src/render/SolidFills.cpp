/*
 * Paints solid rectangles, on the software renderer by copying from cached one-colour textures.
 * Fill and Blend pass the area to Prepare, which cuts it to what can show and either finds a
 * texture for it or leaves the choice to SDL's own fill. The textures lie in a list ordered by
 * last use: Texture moves or adds an entry at the front, and Trim drops entries from the back.
 * Textures are kept opaque between calls, which Fill relies on and Blend restores.
 */
#include "render/SolidFills.h"

#include <SDL.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "render/SurfacePtr.h"

namespace engine::render {

namespace {

// Blending is switched on afterwards rather than put back to what it was, so callers find the
// renderer blending whatever they had set.
void SdlFill(SDL_Renderer* renderer, const SDL_Rect& area, Rgba colour) {
    SDL_SetRenderDrawColor(renderer, colour.R, colour.G, colour.B, 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

SolidFills::SolidFills(SDL_Renderer* renderer) : m_Renderer(renderer) {
    SDL_RendererInfo info{};
    // A failed query counts as not software, and the fills then go straight to SDL.
    m_Software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    m_Format = window != nullptr ? SDL_GetWindowPixelFormat(window) : std::uint32_t{SDL_PIXELFORMAT_UNKNOWN};
    if (m_Format == SDL_PIXELFORMAT_UNKNOWN) {
        m_Format = SDL_PIXELFORMAT_RGB888;
    }
}

// SDL_DestroyRenderer frees a renderer's textures as well, so this has to run while the renderer
// still exists.
SolidFills::~SolidFills() {
    for (Entry& entry : m_Textures) {
        SDL_DestroyTexture(entry.Texture);
    }
}

// For example {10.6, 20.3, 200.7, 300.2} becomes {10, 20, 200, 300}, and -50.5 becomes -50,
// towards zero. A width of 0.4 becomes 1.
SDL_Rect SolidFills::Truncated(const SDL_FRect& area) {
    // The software renderer truncates each of the four, and fills at least one pixel each way.
    return SDL_Rect{static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
                    std::max(static_cast<int>(area.h), 1)};
}

void SolidFills::Fill(const SDL_FRect& area, Rgba colour) {
    if (!m_Software) {
        SDL_SetRenderDrawColor(m_Renderer, colour.R, colour.G, colour.B, 255);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(m_Renderer, &area);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    Fill(Truncated(area), colour);
}

void SolidFills::Fill(const SDL_Rect& area, Rgba colour) {
    if (!m_Software) {
        if (area.w > 0 && area.h > 0) {
            SdlFill(m_Renderer, area, colour);
        }
        return;
    }
    SDL_Rect target{};
    SDL_Texture* texture = nullptr;
    if (!Prepare(area, colour, target, texture)) {
        return;
    }
    // Too small an area or a texture that could not be made: SDL fills the cut target itself.
    if (texture == nullptr) {
        SdlFill(m_Renderer, target, colour);
        return;
    }
    // The texture may be larger than the target. All its pixels are alike, so its top-left part
    // serves for any position.
    const SDL_Rect source{0, 0, target.w, target.h};
    SDL_RenderCopy(m_Renderer, texture, &source, &target);
}

void SolidFills::Blend(const SDL_FRect& area, Rgba colour) {
    SDL_Rect target{};
    SDL_Texture* texture = nullptr;
    // Prepare has to run before the texture is tested, as it sets it. When it finds nothing to
    // show, SDL's fill is still called and the clip discards it.
    if (!m_Software || !Prepare(Truncated(area), colour, target, texture) || texture == nullptr) {
        SDL_SetRenderDrawColor(m_Renderer, colour.R, colour.G, colour.B, colour.A);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(m_Renderer, &area);
        return;
    }
    // The copy takes the texture's modes as it is queued; the cache keeps them opaque.
    const SDL_Rect source{0, 0, target.w, target.h};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, colour.A);
    SDL_RenderCopy(m_Renderer, texture, &source, &target);
    // Fill sets no modes of its own, so without these resets its next copy of this colour would
    // come out translucent.
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

// The numbers are copied, so the caller's rectangle need not outlive the call. After null the old
// ones stay but are not read.
void SolidFills::SetWholeClip(const SDL_Rect* clip) {
    m_HasWholeClip = clip != nullptr;
    if (clip != nullptr) {
        m_WholeClip[0] = clip->x;
        m_WholeClip[1] = clip->y;
        m_WholeClip[2] = clip->w;
        m_WholeClip[3] = clip->h;
    }
}

bool SolidFills::Prepare(const SDL_Rect& area, Rgba colour, SDL_Rect& target, SDL_Texture*& texture) {
    texture = nullptr;
    if (area.w <= 0 || area.h <= 0) {
        return false;
    }
    int width = 0;
    int height = 0;
    // Without an output size nothing can be cut, so the whole area goes to SDL's fill, with the
    // texture left null.
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) {
        target = area;
        return true;
    }
    SDL_Rect bounds{0, 0, width, height};
    if (SDL_RenderIsClipEnabled(m_Renderer) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(m_Renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) {
            return false;
        }
    }
    // A copy is never stretched: the target is cut to what can be drawn, and the source to it.
    if (!SDL_IntersectRect(&area, &bounds, &target)) {
        return false;
    }
    // How the whole drawing would fill it: a fill cut short by a partial redraw is made as it was.
    SDL_Rect whole = target;
    if (m_HasWholeClip) {
        const SDL_Rect clip{m_WholeClip[0], m_WholeClip[1], m_WholeClip[2], m_WholeClip[3]};
        SDL_Rect output{0, 0, width, height};
        // An area outside the whole clip gives no size to judge by, so the visible part decides.
        if (!SDL_IntersectRect(&area, &output, &whole) || !SDL_IntersectRect(&whole, &clip, &whole)) {
            whole = target;
        }
    }
    // A 390 x 100 fill redrawn under a clip two rows high shows 780 pixels, below the limit, but
    // its whole has 39000 and is still copied. This matters for blends, where copy and fill may
    // differ slightly.
    if (whole.w * whole.h >= MinCopiedPixels) {
        texture = Texture(colour, target.w, target.h, width * height);
    }
    return true;
}

SDL_Texture* SolidFills::Texture(Rgba colour, int width, int height, int outputPixels) {
    // Alpha is left out, so Fill and blends of any alpha share one texture: {43, 58, 85} gives
    // 0x2B3A55.
    const std::uint32_t key = (std::uint32_t{colour.R} << 16) | (std::uint32_t{colour.G} << 8) | colour.B;
    auto found = std::find_if(m_Textures.begin(), m_Textures.end(),
                              [key](const Entry& entry) { return entry.Colour == key; });
    if (found != m_Textures.end()) {
        m_Textures.splice(m_Textures.begin(), m_Textures, found);
        Entry& entry = m_Textures.front();
        if (entry.Width >= width && entry.Height >= height) {
            return entry.Texture;
        }
        // Grown to the larger of both sizes, so that alternating areas do not remake it each time.
        width = std::max(width, entry.Width);
        height = std::max(height, entry.Height);
        // The old entry goes before its successor exists; should making that fail, the colour is
        // simply missing and is tried again at its next use.
        SDL_DestroyTexture(entry.Texture);
        m_Textures.pop_front();
    }
    // Filled in place: a surface filled and then copied into a new texture writes every pixel
    // three times over, and a whole window's worth of them is a new screen's first frame.
    SDL_Texture* texture =
        SDL_CreateTexture(m_Renderer, m_Format, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        // The surface only wraps the locked memory and owns none of it. The pitch comes from the
        // lock, since rows may be longer than the width needs.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, m_Format));
        if (surface) {
            SDL_FillRect(surface.get(), nullptr,
                         SDL_MapRGBA(surface->format, colour.R, colour.G, colour.B, 255));
        }
        SDL_UnlockTexture(texture);
        if (!surface) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    } else if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (texture == nullptr) {
        // Callers take null as a sign to let SDL fill, so a failure here costs speed and not the
        // picture.
        Log::Warning(fmt::format("Cannot make a {}x{} fill: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    m_Textures.push_front({key, texture, width, height});
    Trim(outputPixels);
    return texture;
}

void SolidFills::Trim(int outputPixels) {
    // An output of 390 x 844 has 329160 pixels and allows 1316640: four textures of full size fit,
    // and a fifth drops the one used longest ago. The products are widened first so that they
    // cannot overflow an int.
    const long long budget = static_cast<long long>(MaxOutputs) * outputPixels;
    long long pixels = 0;
    for (const Entry& entry : m_Textures) {
        pixels += static_cast<long long>(entry.Width) * entry.Height;
    }
    // The newest stays, whatever its size.
    while (m_Textures.size() > 1 && (m_Textures.size() > MaxColours || pixels > budget)) {
        Entry& oldest = m_Textures.back();
        pixels -= static_cast<long long>(oldest.Width) * oldest.Height;
        SDL_DestroyTexture(oldest.Texture);
        m_Textures.pop_back();
    }
}

}  // namespace engine::render
