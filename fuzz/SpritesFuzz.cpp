// The sprite table is read like any other table and names resource paths: any text must load
// without a crash, and only well-formed rows may become sprites.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"
#include "engine/resources/Sprites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Sprites sprites;
    const bool loaded = sprites.LoadFromText(text);
    if (!loaded && sprites.Count() != 0) {
        __builtin_trap();
    }
    std::size_t found = 0;
    for (std::string_view name : {"panel", "button", "Images/Man/Head", "", "..", "missing"}) {
        const engine::SpriteInfo* sprite = sprites.Find(name);
        const engine::SpriteInfo& shown = sprites.Get(name);
        if (sprite == nullptr ? &shown != &sprites.Fallback() : &shown != sprite) {
            __builtin_trap();
        }
        if (sprite == nullptr) {
            continue;
        }
        ++found;
        // A sprite that loaded has a safe name, its own name, and a known shape.
        if (sprite->Name != name || !engine::IsSafeRelativePath(sprite->Name) ||
            std::find(std::begin(engine::Sprites::Shapes), std::end(engine::Sprites::Shapes),
                      std::string_view(sprite->Shape)) == std::end(engine::Sprites::Shapes)) {
            __builtin_trap();
        }
    }
    if (found > sprites.Count()) {
        __builtin_trap();
    }
    return 0;
}
