#pragma once

#include <cstdint>
#include <string_view>

namespace GameCore {

// Months spent per item, as the item chain reads and grants them.
class IExperience {
public:
    virtual ~IExperience() = default;
    virtual std::uint32_t GetPeriods(std::string_view itemName) const = 0;
    // Adds periods to the item's count.
    virtual void ReportItem(std::string_view itemName, std::uint32_t periods) = 0;
    // Sets the item's count; 0 forgets the item.
    virtual void ResetItem(std::string_view itemName, std::uint32_t periods) = 0;
};

}  // namespace GameCore
