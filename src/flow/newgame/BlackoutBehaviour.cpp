#include "flow/newgame/BlackoutBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/Graphic.h"

namespace NewGame {

namespace {

std::uint8_t Lerp(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(from) + t * (static_cast<float>(to) - from)));
}

}  // namespace

void BlackoutBehaviour::SetBlackout(float value01) {
    if (!m_Target) {
        return;
    }
    float t = std::clamp(value01, 0.0f, 1.0f);
    engine::Rgba colour{
        Lerp(m_NormalColor.R, m_BlackoutColor.R, t), Lerp(m_NormalColor.G, m_BlackoutColor.G, t),
        Lerp(m_NormalColor.B, m_BlackoutColor.B, t), Lerp(m_NormalColor.A, m_BlackoutColor.A, t)};
    for (engine::widgets::Graphic* graphic : m_Target->GetComponentsInChildren<engine::widgets::Graphic>()) {
        graphic->SetColour(colour);
    }
}

}  // namespace NewGame
