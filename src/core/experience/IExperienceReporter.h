#pragma once

#include <cstdint>
#include <string_view>

namespace GameCore {

// Months of experience as the screens and the speed-ups read and grant them.
class IExperienceReporter {
public:
    virtual ~IExperienceReporter() = default;
    virtual std::uint32_t GetPeriods(std::string_view itemName) const = 0;
    virtual void ReportItem(std::string_view itemName, std::uint32_t periods) = 0;
};

}  // namespace GameCore
