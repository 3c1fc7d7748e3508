#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/game/ISceneBuilder.h"

namespace GameCollection {

// The yacht scene: the water and the yacht from the art bundle over a background that covers wide
// screens, turned by dragging, with the way back and the collections' tabs.
//   "Canvas/Background"          the sea and sky (YachtBackgroundScaleBehaviour)
//   "Canvas/Stand"               the turntable; "Water" and "Yacht" are the models' place holders
//   "Canvas/DragArea"            turns the yacht (YachtRotateBehaviour)
//   "Canvas/Header"              "Close", "Title", "Sections"
class YachtSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view Scene = "Ships";

    std::string_view SceneName() const override { return Scene; }
    void Build(engine::Scene& scene) override;
};

// The models the art bundle names: pictures of the bundle taken round the yacht and the water.
struct YachtModelTemplates {
    static constexpr std::string_view YachtPath = "Characters/Yacht";
    static constexpr std::string_view WaterPath = "Characters/Water";
    static constexpr std::string_view YachtFrames = "Yacht_";
    static constexpr std::string_view WaterFrames = "Water_";

    static void Register(engine::Templates& templates);
};

}  // namespace GameCollection
