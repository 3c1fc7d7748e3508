#pragma once

#include <cstdint>
#include <string_view>

namespace Meta {

// How many stars an item grants, as the job cells read it.
class IStarsItemsInfo {
public:
    virtual ~IStarsItemsInfo() = default;
    // The item's stars, multiplied in a hard-mode life; 0 for an item without stars.
    virtual std::uint32_t GetStarsCount(std::string_view itemName) const = 0;
};

}  // namespace Meta
