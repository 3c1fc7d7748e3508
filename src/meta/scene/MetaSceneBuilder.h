#pragma once

#include <string_view>

#include "engine/SceneManager.h"
#include "frame/game/ISceneBuilder.h"

namespace MetaGame {

// The meta scene until the rocket's own screens come: a title, the way back to the game scene and
// the overlays for its dialogs. It reports "MetaOnEnter" as it opens and "Meta" while shown.
//   "Canvas"             root: GameSceneInstallBehaviour, the task reports
//   "Canvas/Title"       the scene's title
//   "Canvas/BackButton"  back to the game scene (MetaBackBehaviour)
class MetaSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view SceneName_ = "Meta";

    std::string_view SceneName() const override { return SceneName_; }
    void Build(engine::Scene& scene) override;
};

}  // namespace MetaGame
