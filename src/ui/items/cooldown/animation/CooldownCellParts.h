#pragma once

#include "engine/GameObject.h"
#include "ui/items/cells/icons/HiddenIconBehaviour.h"
#include "ui/items/cooldown/animation/CoreItemCooldownAnimationBehaviour.h"

namespace ItemsCooldownView {

// The cell's tools over its icon: a holder the size of the icon, two tool images in two places.
struct CooldownCellParts {
    static CoreItemCooldownAnimationBehaviour* Add(engine::GameObject& icon,
                                                   ItemsView::HiddenIconBehaviour* hidden);
};

}  // namespace ItemsCooldownView
