#pragma once

#include <cstdint>

namespace ItemsView {

// What one video and one ticket are worth, in months, whatever the item.
class SpeedUpRewardSettings {
public:
    SpeedUpRewardSettings(std::uint32_t periodsCountForVideo, std::uint32_t periodsCountForTickets)
        : m_PeriodsCountForVideo(periodsCountForVideo), m_PeriodsCountForTickets(periodsCountForTickets) {}

    std::uint32_t GetPeriodsCountForVideo(std::uint32_t /*total*/) const { return m_PeriodsCountForVideo; }
    std::uint32_t GetPeriodsCountForTickets(std::uint32_t /*total*/) const {
        return m_PeriodsCountForTickets;
    }

private:
    std::uint32_t m_PeriodsCountForVideo;
    std::uint32_t m_PeriodsCountForTickets;
};

}  // namespace ItemsView
