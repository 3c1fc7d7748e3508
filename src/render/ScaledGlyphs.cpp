/*
 * Keeps glyph pictures scaled to exact pixel sizes as textures, in a list ordered by last use with
 * an index into it by key. Get makes a lacking texture on the spot, while Prepare scales many at
 * once on worker threads; both end in Store, which evicts from the back. The workers touch
 * surfaces only, and textures are made on the calling thread.
 */
#include "render/ScaledGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include <fmt/format.h>

#include "render/EmojiGlyphs.h"
#include "render/SurfacePtr.h"
#include "engine/Workers.h"

namespace engine::render {

namespace {

// The picture in the format every copy is scaled from.
SurfacePtr Converted(const SDL_Surface& native) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&native), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The converted picture at width x height, with the linear filter.
SurfacePtr Scale(SDL_Surface* source, int width, int height) {
    // SDL's linear stretch needs both surfaces in the same 32-bit format, hence the conversion
    // beforehand. A null source, as after a failed conversion, gives null.
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (source == nullptr || !scaled || SDL_SoftStretchLinear(source, nullptr, scaled.get(), nullptr) != 0) {
        return nullptr;
    }
    return scaled;
}

}  // namespace

// A capacity of 0 becomes 1: Get reads the front entry right after Store, which would otherwise
// have evicted it.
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

std::string ScaledGlyphs::KeyOf(std::string_view glyph, int width, int height) {
    return fmt::format("{}x{}:{}", width, height, glyph);
}

// The cache owns the returned texture, and a later Get or Prepare may destroy it. Null means the
// glyph could not be made; that result is cached too, so it is not tried again while its entry
// lasts.
SDL_Texture* ScaledGlyphs::Get(std::string_view glyph, int width, int height) {
    if (m_Font == nullptr || glyph.empty() || width <= 0 || height <= 0) {
        return nullptr;
    }
    std::string key = KeyOf(glyph, width, height);
    if (auto found = m_Index.find(key); found != m_Index.end()) {
        // Splicing moves the node without invalidating iterators, so the index stays right.
        m_Order.splice(m_Order.begin(), m_Order, found->second);
        return found->second->Texture;
    }
    Store(std::move(key), Make(glyph, width, height));
    return m_Order.front().Texture;
}

// The key must not be in the index yet: emplace would keep the old iterator and leave the new node
// unindexed.
void ScaledGlyphs::Store(std::string key, SDL_Texture* texture) {
    m_Order.push_front({key, texture});
    m_Index.emplace(std::move(key), m_Order.begin());
    while (m_Order.size() > m_Capacity) {
        Entry& oldest = m_Order.back();
        if (oldest.Texture != nullptr) {
            SDL_DestroyTexture(oldest.Texture);
        }
        // Erased before pop_back, because the key lives in the node being removed.
        m_Index.erase(oldest.Key);
        m_Order.pop_back();
    }
}

void ScaledGlyphs::Prepare(const std::vector<Wanted>& wanted, unsigned threads) {
    if (m_Font == nullptr) {
        return;
    }
    std::vector<const Wanted*> todo;
    std::vector<std::string> keys;
    for (const Wanted& item : wanted) {
        std::string key = KeyOf(item.Glyph, item.Width, item.Height);
        if (item.Native != nullptr && !item.Glyph.empty() && item.Width > 0 && item.Height > 0 &&
            !m_Index.contains(key) && std::find(keys.begin(), keys.end(), key) == keys.end()) {
            todo.push_back(&item);
            keys.push_back(std::move(key));
        }
    }
    if (todo.empty()) {
        return;
    }
    // SDL keeps a surface's conversion state in the surface: one thread takes every size of a
    // picture, and converts it once.
    std::vector<const SDL_Surface*> natives;
    for (const Wanted* item : todo) {
        if (std::find(natives.begin(), natives.end(), item->Native) == natives.end()) {
            natives.push_back(item->Native);
        }
    }
    std::vector<SurfacePtr> scaled(todo.size());
    RunOnWorkers(std::min<std::size_t>(std::max(threads, 1U), natives.size()),
                 [&](std::size_t worker, std::size_t workers) {
                     // Workers stride through the pictures: with 5 pictures and 2 workers, one
                     // takes 0, 2 and 4, the other 1 and 3. An item has one picture, so no two
                     // workers write the same element of scaled.
                     for (std::size_t n = worker; n < natives.size(); n += workers) {
                         SurfacePtr source = Converted(*natives[n]);
                         for (std::size_t i = 0; i < todo.size(); ++i) {
                             if (todo[i]->Native == natives[n]) {
                                 scaled[i] = Scale(source.get(), todo[i]->Width, todo[i]->Height);
                             }
                         }
                     }
                 });
    // Stored in the order asked for, so when there are more than the capacity, the first ones are
    // evicted again.
    for (std::size_t i = 0; i < todo.size(); ++i) {
        Store(std::move(keys[i]), scaled[i] ? MakeTexture(scaled[i].get()) : nullptr);
    }
}

SDL_Texture* ScaledGlyphs::Make(std::string_view glyph, int width, int height) const {
    // The copy into a std::string supplies the terminating null that SDL_ttf needs and a
    // string_view may lack.
    SurfacePtr native(m_Glyphs != nullptr ? m_Glyphs->Render(glyph)
                                          : TTF_RenderUTF8_Blended(m_Font, std::string(glyph).c_str(),
                                                                   SDL_Color{255, 255, 255, 255}));
    if (!native) {
        return nullptr;
    }
    SurfacePtr source = Converted(*native);
    SurfacePtr scaled = Scale(source.get(), width, height);
    return scaled ? MakeTexture(scaled.get()) : nullptr;
}

SDL_Texture* ScaledGlyphs::MakeTexture(SDL_Surface* scaled) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, scaled);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace engine::render
