/*
 * Declares the builder that ties a scene name to the code creating its objects.
 */
#pragma once

#include <string_view>

#include "engine/SceneManager.h"
#include "frame/game/ISceneBuilder.h"

namespace GameView {

// The screens of the game-over scene.
class GameOverSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    // Static, so other code can name the scene without a builder.
    static constexpr std::string_view SceneName_ = "GameOverScene";

    std::string_view SceneName() const override { return SceneName_; }
    void Build(engine::Scene& scene) override;
};

}  // namespace GameView
