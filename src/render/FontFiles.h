#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine::render {

// Font files read through memory. SDL_ttf reads a font a few bytes at a time through its stream,
// and from a file each of those reads is a seek and a read of the system's: thousands of them for
// the first screens' words. Each file is mapped once, on the first open, and stays mapped while
// this lives; every font opened here must be closed before this is destroyed.
class FontFiles {
public:
    FontFiles() = default;
    ~FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // As TTF_OpenFontIndex. A file that cannot be mapped is opened by its path, so that its
    // failure reads as SDL_ttf's own.
    _TTF_Font* Open(const std::string& path, int pixelSize, long index);

    bool IsMapped(const std::string& path) const;

private:
    struct Mapping {
        const void* Data = nullptr;
        std::size_t Size = 0;
    };

    const Mapping* Map(const std::string& path);

    std::unordered_map<std::string, Mapping> m_Mappings;  // a failed mapping keeps a null Data
};

}  // namespace engine::render
