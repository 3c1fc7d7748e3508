#pragma once

#include <cstdint>
#include <string_view>

namespace Meta {

class IStarsItemsInfo {
public:
    virtual ~IStarsItemsInfo() = default;
    // The job's stars, multiplied in a hard-mode life; 0 for a job without stars.
    virtual std::uint32_t GetStarsCount(std::string_view itemName) const = 0;
};

}  // namespace Meta
