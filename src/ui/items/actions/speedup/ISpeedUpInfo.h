#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace ItemsView {

// How far a held job or a running course is from its goal, in months, and the way to shorten it.
class ISpeedUpInfo {
public:
    virtual ~ISpeedUpInfo() = default;
    // (remaining, total) months.
    virtual std::pair<std::uint32_t, std::uint32_t> GetRemainAndTotalPeriods(
        std::string_view itemName) const = 0;
    virtual void SpeedUp(std::string_view itemName, std::uint32_t periods) = 0;

protected:
    // (remaining, total) of done months out of total; months counted past the total leave nothing
    // to go.
    static std::pair<std::uint32_t, std::uint32_t> RemainAndTotal(std::uint32_t done, std::uint32_t total) {
        return {done >= total ? 0 : total - done, total};
    }
};

}  // namespace ItemsView
