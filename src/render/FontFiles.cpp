/*
 * Maps each font file into memory once, so that fonts of many sizes and faces can read the same
 * bytes. Open gets the mapping from Map and opens by path when there is none. Mappings last until
 * the destructor, so fonts opened here must be closed before it runs.
 */
#include "render/FontFiles.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::render {

FontFiles::~FontFiles() {
    for (auto& [path, mapping] : m_Mappings) {
        if (mapping.Data != nullptr) {
            munmap(const_cast<void*>(mapping.Data), mapping.Size);
        }
    }
}

const FontFiles::Mapping* FontFiles::Map(const std::string& path) {
    if (auto found = m_Mappings.find(path); found != m_Mappings.end()) {
        return found->second.Data != nullptr ? &found->second : nullptr;
    }
    Mapping mapping;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // An empty file cannot be mapped, and st_size is meaningful as a length for regular files.
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        void* data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        if (data != MAP_FAILED) {
            mapping = {data, static_cast<std::size_t>(status.st_size)};
        }
    }
    // The mapping stays valid after its descriptor is closed.
    if (file >= 0) {
        close(file);
    }
    // A failure is stored too, with null Data, so later calls skip straight to opening by path.
    const Mapping& kept = m_Mappings.emplace(path, mapping).first->second;
    return kept.Data != nullptr ? &kept : nullptr;
}

_TTF_Font* FontFiles::Open(const std::string& path, int pixelSize, long index) {
    const Mapping* mapping = Map(path);
    SDL_RWops* stream =
        mapping != nullptr ? SDL_RWFromConstMem(mapping->Data, static_cast<int>(mapping->Size)) : nullptr;
    if (stream == nullptr) {
        return TTF_OpenFontIndex(path.c_str(), pixelSize, index);
    }
    // The font closes the stream; the mapping stays.
    return TTF_OpenFontIndexRW(stream, 1, pixelSize, index);
}

bool FontFiles::IsMapped(const std::string& path) const {
    auto found = m_Mappings.find(path);
    return found != m_Mappings.end() && found->second.Data != nullptr;
}

}  // namespace engine::render
