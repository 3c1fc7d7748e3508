#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "meta/scene/HighlightedSpriteInfo.h"
#include "meta/scene/RocketPartVisualisatorInfo.h"

namespace Meta::UI {

// The rocket's drawing, shared by the meta scene and the finale: one picture, silhouette and lamp
// per part under the rocket's object, which is RocketWidth by RocketHeight points.
struct RocketLayout {
    static constexpr float RocketWidth = 150.0f;
    static constexpr float RocketHeight = 440.0f;

    // The part records in the quests' order and the engine start's lamps, one per picture that
    // has one. Hammer positions are the parts' centres in the rocket's points from its top-left.
    static void Build(engine::GameObject& rocket, std::vector<RocketPartVisualisatorInfo>& parts,
                      std::vector<HighlightedSpriteInfo>& lamps);
};

}  // namespace Meta::UI
