#include "engine/resources/ITextSource.h"

#include <algorithm>

namespace engine {

// Not std::ranges::unique: clang (which builds the fuzzers) cannot compile its subrange with this
// standard library.
void SortUniqueNames(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace engine
