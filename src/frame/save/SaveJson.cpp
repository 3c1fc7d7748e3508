/*
 * Parses JSON text without throwing, after one flat pass over the characters has measured how deep
 * it nests.
 */
#include "frame/save/SaveJson.h"

namespace SaveSystem {

namespace {

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth 128 still passes; the 129th open bracket is refused.
            if (++depth > MaxNestingDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseText(std::string_view text) {
    if (NestsTooDeeply(text)) {
        return Json(nlohmann::detail::value_t::discarded);
    }
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace SaveSystem
