#pragma once

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"

namespace NewGame {

// Tints every active graphic under its target between a normal and a darkened colour.
class BlackoutBehaviour final : public engine::Behaviour {
public:
    engine::GameObject* m_Target = nullptr;
    engine::Rgba m_NormalColor{255, 255, 255, 255};
    engine::Rgba m_BlackoutColor{150, 150, 150, 255};

    // 0: the normal colour, 1: the blackout colour.
    void SetBlackout(float value01);
};

}  // namespace NewGame
