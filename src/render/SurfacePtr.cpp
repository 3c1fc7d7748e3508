#include "render/SurfacePtr.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include "render/RenderError.h"

namespace engine::render {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SavePng(SDL_Surface& surface, const std::string& path) {
    if (IMG_SavePNG(&surface, path.c_str()) != 0) {
        throw RenderError(fmt::format("Cannot save the picture to '{}': {}", path, IMG_GetError()));
    }
}

}  // namespace engine::render
