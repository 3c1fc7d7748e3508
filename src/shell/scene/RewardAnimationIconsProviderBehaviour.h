#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace GameView {

// The three icons reward animations fly to.
class RewardAnimationIconsProviderBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* CoinsIcon = nullptr;
    engine::RectTransform* StarsIcon = nullptr;
    engine::RectTransform* TicketsIcon = nullptr;
};

}  // namespace GameView
