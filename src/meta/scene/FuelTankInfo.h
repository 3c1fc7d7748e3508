#pragma once

#include <string>

#include "engine/Vector2.h"
#include "engine/animator/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Meta::UI {

// The fuel tank as the scene sets it up.
struct FuelTankInfo {
    std::string Key;
    engine::widgets::Image* FuelImage = nullptr;
    engine::Animator* Animator = nullptr;
    engine::Vector2 HammerPosition{};
    engine::widgets::Text* CooldownText = nullptr;
};

}  // namespace Meta::UI
