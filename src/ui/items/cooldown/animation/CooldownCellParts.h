#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "ui/items/cells/icons/HiddenIconBehaviour.h"
#include "ui/items/cooldown/animation/CoreItemCooldownAnimationBehaviour.h"

namespace ItemsCooldownView {

// The cell's tools over its icon: a holder the size of the icon, two tool images in two places.
struct CooldownCellParts {
    static constexpr std::string_view SmokeSprite = "Icons/Smoke";

    static CoreItemCooldownAnimationBehaviour* Add(engine::GameObject& icon,
                                                   ItemsView::HiddenIconBehaviour* hidden);
};

}  // namespace ItemsCooldownView
