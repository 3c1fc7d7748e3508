#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Binds the game scene's builder and the templates of the scene's parts that have no installer of
// their own: the top bar, the speed panel with its dialogs, the calendar and the settings
// (installed with the layers, position 9 of the root list).
class GameSceneBuilderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
