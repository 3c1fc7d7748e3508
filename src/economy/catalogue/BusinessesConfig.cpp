/*
 * Builds the keys of the chain; the list uses the same function as a single key, so the two agree.
 */
#include "economy/catalogue/BusinessesConfig.h"

#include <fmt/format.h>

namespace BusinessSystem {

std::vector<std::string> BusinessesConfig::GetBusinessKeys(int count) {
    std::vector<std::string> keys;
    // A count of 0 or less gives an empty list.
    for (int index = 1; index <= count; ++index) {
        keys.push_back(ConvertIndexToKey(index));
    }
    return keys;
}

std::string BusinessesConfig::ConvertIndexToKey(int index) {
    return fmt::format("{0}_{1}", KeyPrefix, index);
}

}  // namespace BusinessSystem
