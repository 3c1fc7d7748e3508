#pragma once

#include "di/Container.h"

namespace GameView {

// The layers manager with the two layer factories every game has and the game scene's overlay
// templates (position 9 of the root list, after the utilities).
class GameLayersInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
