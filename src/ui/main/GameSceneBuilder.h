#pragma once

#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "frame/game/ISceneBuilder.h"

namespace GameView {

// Gives the game scene ("Core") its screens.
class GameSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view Scene = "Core";

    std::string_view SceneName() const override { return Scene; }
    void Build(engine::Scene& scene) override;
};

// Binds the game scene's builder and the templates of the scene's pieces that have no installer of
// their own: the top bar, the speed panel with its dialogs, the calendar and the settings
// (installed with the layers, position 9 of the root list).
class GameSceneBuilderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
