#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace GameView {

// Stretches and turns its own rectangle along the diagonal of its parent's, whenever the parent's
// size changes.
class DiagonalFitterComponent final : public engine::Behaviour {
public:
    enum class Mode : std::int32_t { HorizontalCW = 0, HorizontalCCW = 1, VerticalCW = 2, VerticalCCW = 3 };

    Mode m_mode = Mode::HorizontalCW;

    // The per-frame fit; public so screens and tests can run it at once.
    void Fit();

protected:
    void Update(float) override { Fit(); }

private:
    engine::Vector2 m_PrevContainerSize{};
};

}  // namespace GameView
