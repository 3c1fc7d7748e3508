#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Root list position 71: the countdown, the last-chance handlers, the resurrection with its
// handlers, the game-over scene's data and screens, and the trigger of the last chance.
class GameOverDialogInstaller final : public di::IInstaller {
public:
    static constexpr double TimerDurationSeconds = 10.0;
    static constexpr double WelfareRestoringValue = 30.0;
    static constexpr double LifeEnergyRestoringValue = 6.0;
    // Five years of life energy, in months.
    static constexpr double LifeEnergyFullRestoringValue = 5.0 * 12.0;

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
