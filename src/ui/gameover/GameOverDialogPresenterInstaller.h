#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Root list position 41: the game-over dialog system, and the game-over layer of the game scene.
class GameOverDialogPresenterInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
