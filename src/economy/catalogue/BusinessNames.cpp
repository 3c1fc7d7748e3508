/*
 * Builds a business key from its 0-based place: 0 gives business_1.
 */
#include "economy/catalogue/BusinessNames.h"

#include <fmt/format.h>

namespace BusinessSystem {

std::string BusinessNames::Get(std::uint32_t businessOrder) {
    return fmt::format("business_{0}", businessOrder + 1);
}

}  // namespace BusinessSystem
