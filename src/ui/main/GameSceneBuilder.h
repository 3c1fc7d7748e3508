#pragma once

#include <string_view>

#include "engine/SceneManager.h"
#include "frame/game/ISceneBuilder.h"

namespace GameView {

// Gives the game scene ("Core") its screens.
class GameSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view Scene = "Core";

    std::string_view SceneName() const override { return Scene; }
    void Build(engine::Scene& scene) override;
};

}  // namespace GameView
