/*
 * Frees the surfaces held by SurfacePtr and writes a surface to a PNG file through libpng's
 * simplified interface.
 */
#include "render/SurfacePtr.h"

#include <SDL.h>
#include <png.h>

#include <fmt/format.h>

#include "render/RenderError.h"

namespace engine::render {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SavePng(SDL_Surface& surface, const std::string& path) {
    // libpng's own writer: the game does not load SDL_image for its screenshots.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw RenderError(fmt::format("Cannot save the picture to '{}': {}", path, SDL_GetError()));
    }
    // libpng expects the struct zeroed and its version set before the write.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    // RGBA32 is R, G, B, A in memory on any byte order, as the format above says. The row stride
    // counts one-byte components, so the pitch fits.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) == 0) {
        const std::string why = image.message;
        png_image_free(&image);
        throw RenderError(fmt::format("Cannot save the picture to '{}': {}", path, why));
    }
}

}  // namespace engine::render
