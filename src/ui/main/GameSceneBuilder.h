#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/Engine.h"
#include "frame/game/ISceneBuilder.h"

namespace GameView {

// Gives the game scene ("Core") its screens; registers the scene's templates once.
class GameSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view Scene = "Core";

    using Inject = di::Deps<engine::Engine>;
    explicit GameSceneBuilder(std::shared_ptr<engine::Engine> engine);

    std::string_view SceneName() const override { return Scene; }
    void Build(engine::Scene& scene) override;
};

// Binds the game scene's builder (installed with the layers, position 9 of the root list).
class GameSceneBuilderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
