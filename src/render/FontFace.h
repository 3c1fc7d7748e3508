#pragma once

#include <string>
#include <vector>

namespace engine::render {

// One font file of the fallback chain; Index picks a face of a collection (.ttc).
struct FontFace {
    std::string Path;
    long Index = 0;
    // Bitmap fonts (colour emoji) come in one size only: they are opened at it and scaled.
    int NativeSize = 0;
};

}  // namespace engine::render
