#pragma once

#include <cstdint>

namespace BusinessSystem {

// Which purchases and upgrades the US milestones report.
struct BusinessRegionStatisticsSettings {
    // start <= value < start + count.
    struct Span {
        std::uint32_t Start = 0;
        std::uint32_t Count = 0;
        bool Contains(std::uint32_t value) const { return value >= Start && value - Start < Count; }
    };

    // 0-based places 6 to 9: the 7th to the 10th business.
    Span ReportingBusinessRange{6, 4};
    // The 5th to the 10th upgrade over every life.
    Span ReportingUpgradesRange{5, 6};
};

}  // namespace BusinessSystem
