#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine::render {

// Frees its SDL surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Saves a surface as PNG; throws RenderError naming the path when that fails.
void SavePng(SDL_Surface& surface, const std::string& path);

}  // namespace engine::render
