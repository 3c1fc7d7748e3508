#include "render/ScaledGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include <fmt/format.h>

#include "render/EmojiGlyphs.h"
#include "render/SurfacePtr.h"

namespace engine::render {

ScaledGlyphs::ScaledGlyphs(SDL_Renderer* renderer, _TTF_Font* font, std::size_t capacity,
                           const EmojiGlyphs* glyphs)
    : m_Renderer(renderer), m_Font(font), m_Capacity(std::max<std::size_t>(capacity, 1)), m_Glyphs(glyphs) {}

ScaledGlyphs::~ScaledGlyphs() {
    for (Entry& entry : m_Order) {
        if (entry.Texture != nullptr) {
            SDL_DestroyTexture(entry.Texture);
        }
    }
}

SDL_Texture* ScaledGlyphs::Get(std::string_view glyph, int width, int height) {
    if (m_Font == nullptr || glyph.empty() || width <= 0 || height <= 0) {
        return nullptr;
    }
    std::string key = fmt::format("{}x{}:{}", width, height, glyph);
    if (auto found = m_Index.find(key); found != m_Index.end()) {
        m_Order.splice(m_Order.begin(), m_Order, found->second);
        return found->second->Texture;
    }
    m_Order.push_front({key, Make(glyph, width, height)});
    m_Index.emplace(std::move(key), m_Order.begin());
    while (m_Order.size() > m_Capacity) {
        Entry& oldest = m_Order.back();
        if (oldest.Texture != nullptr) {
            SDL_DestroyTexture(oldest.Texture);
        }
        m_Index.erase(oldest.Key);
        m_Order.pop_back();
    }
    return m_Order.front().Texture;
}

SDL_Texture* ScaledGlyphs::Make(std::string_view glyph, int width, int height) const {
    SurfacePtr native(m_Glyphs != nullptr ? m_Glyphs->Render(glyph)
                                          : TTF_RenderUTF8_Blended(m_Font, std::string(glyph).c_str(),
                                                                   SDL_Color{255, 255, 255, 255}));
    if (!native) {
        return nullptr;
    }
    SurfacePtr source(SDL_ConvertSurfaceFormat(native.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, scaled.get());
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace engine::render
