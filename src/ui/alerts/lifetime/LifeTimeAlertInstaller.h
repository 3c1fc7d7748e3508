/*
 * Declares the installer of the life-time alert together with the numbers that tune it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/alerts/lifetime/LifeTimeTicketsCostSettings.h"

namespace GameView {

class LifeTimeAlertInstaller final : public di::IInstaller {
public:
    // In years left: more than 10 is level 0, 10 or fewer is level 1, and 1 or fewer is level 2.
    static inline const std::vector<std::uint32_t> Levels{10, 1};
    static constexpr double BoosterValue = 3.0;
    // Costs 2 tickets before age 50, 3 from 50 on, and 1 more for each further 10 years, so age 60
    // costs 4.
    static constexpr LifeTimeTicketsCostSettings CostSettings{2, 50, 10};

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
