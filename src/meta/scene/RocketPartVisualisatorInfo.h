/*
 * Plain setup data for one rocket part, which RocketPartVisualisator receives in its constructor
 * and hands out read-only through Info().
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "meta/scene/DisplayedRocketPartInfo.h"
#include "meta/scene/MastBuildAnimation.h"
#include "meta/scene/PartDesign.h"

namespace Meta::UI {

// A rocket part as the scene sets it up.
struct RocketPartVisualisatorInfo {
    std::string Key;
    Meta::UI::PartDesign Design = Meta::UI::PartDesign::Both;
    // Left at the defaults, a part has no mast animation, is not switchable and does not zoom.
    MastBuildAnimation MastAnimation = MastBuildAnimation::None;
    engine::Vector2 HammerPosition{};
    bool IsSwitchable = false;
    bool HasZoomAnimation = false;
    std::vector<DisplayedRocketPartInfo> RocketPartInfo;
};

}  // namespace Meta::UI
