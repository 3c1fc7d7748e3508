#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace GameView {

// Stretches its rectangle from its pivot to the top or bottom edge of the screen. The canvas is the
// screen here: there is no camera between them.
class ScreenFitterBehaviour final : public engine::Behaviour {
public:
    enum class SnapMode : std::int32_t { TopEdge = 0, BottomEdge = 1 };

    SnapMode m_SnapMode = SnapMode::TopEdge;

    void Fit();

protected:
    void Update(float) override { Fit(); }
};

}  // namespace GameView
