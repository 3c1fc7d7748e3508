#pragma once

#include <cstdint>
#include <string_view>

namespace Meta {

// What the job cells need of the stars of the rocket meta game, which binds it when it lands;
// until then job cells show no stars.
class IStarsItemsInfo {
public:
    virtual ~IStarsItemsInfo() = default;
    // The job's stars, multiplied in a hard-mode life; 0 for a job without stars.
    virtual std::uint32_t GetStarsCount(std::string_view itemName) const = 0;
};

}  // namespace Meta
