#pragma once

#include <cstdint>
#include <string>

namespace BusinessSystem {

// The key of a business by its 0-based place in the chain, as tutorial, goals and offers name it.
struct BusinessNames {
    static std::string Get(std::uint32_t businessOrder);
};

}  // namespace BusinessSystem
