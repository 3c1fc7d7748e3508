#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Vector2.h"
#include "ui/items/cells/icons/HiddenIconBehaviour.h"
#include "ui/items/cooldown/animation/CoreItemCooldownAnimationBehaviour.h"

namespace ItemsCooldownView {

// The cell's tools over its icon: a holder the size of the icon, two tool images in two places.
struct CooldownCellParts {
    static constexpr std::string_view SmokeSprite = "Icons/Smoke";

    static CoreItemCooldownAnimationBehaviour* Add(engine::GameObject& icon,
                                                   ItemsView::HiddenIconBehaviour* hidden);
    // The holder's tools for an icon of the size; the holder starts hidden.
    static CooldownAnimationBehaviour* BuildTools(engine::GameObject& tools, engine::Vector2 size);
};

// The tools as a template of their own, for screens below the item screens: sized to the icon
// they are built under.
struct WorkAnimationTemplate {
    static void Register(engine::Templates& templates);
};

}  // namespace ItemsCooldownView
