#pragma once

#include "engine/widgets/Image.h"

namespace Meta::UI {

// The pictures of one displayed section of a part: the part itself and its silhouette; either may
// be absent.
struct DisplayedRocketPartInfo {
    engine::widgets::Image* MainSpriteRnd = nullptr;
    engine::widgets::Image* SilhouetteRnd = nullptr;
};

}  // namespace Meta::UI
