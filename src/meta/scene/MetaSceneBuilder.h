#pragma once

#include <string_view>

#include "engine/SceneManager.h"
#include "frame/game/ISceneBuilder.h"

namespace MetaGame {

// The meta scene: the rocket on its mast over the spaceport, its parts, the fuel tank and the
// engine start, and the interface over them. It reports "MetaOnEnter" as it opens and "Meta"
// while shown.
//   "Canvas"                          root: GameSceneInstallBehaviour, the task reports, MetaLogic
//   "Canvas/Sky"                      the stars, the airplane and the falling stars (MetaSky)
//   "Canvas/World"                    what the camera looks at (ViewCamera)
//   "Canvas/World/Rocket/<part>"      a part's picture, "<part>Silhouette", "<part>Lamp"
//   "Canvas/World/FuelTank"           the tank: "Fill", "Cooldown"
//   "Canvas/World/Hammers"            the hammers over the parts that can be started
//   "Canvas/World/Cooldowns"          the countdowns over parts being set
//   "Canvas/BackButton"               back to the game scene (MetaBackBehaviour)
//   "Canvas/BottomMenu"               "DesignButton", "ReplacementButton"
//   "Canvas/StartButton"              the launch
//   "Canvas/SelectPanel"              the grades ("Grades"), "Apply", "Cancel", "Bubble"
//   "Canvas/ReplacementWindow"        "Background", "Window/Fields", "Window/Close"
class MetaSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view SceneName_ = "Meta";

    std::string_view SceneName() const override { return SceneName_; }
    void Build(engine::Scene& scene) override;
};

}  // namespace MetaGame
