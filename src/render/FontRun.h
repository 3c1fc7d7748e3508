#pragma once

#include <cstddef>
#include <string>

namespace engine::render {

// A stretch of one line drawn with one font in one direction, as bytes of the UTF-8 text.
struct FontRun {
    std::size_t Begin = 0;
    std::size_t End = 0;
    int Font = 0;  // index in the chain
    bool RightToLeft = false;
    // ISO 15924 code for shaping (Arab, Deva, Thai...), empty where the shaper can guess.
    std::string Script;
};

}  // namespace engine::render
