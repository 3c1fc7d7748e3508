#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace GameView {

// Scales the direct children down while the rectangle is shorter than its design height.
class VerticalFitterComponent final : public engine::Behaviour {
public:
    std::int32_t m_MinHeight = 0;

    void Fit();

protected:
    void Update(float) override { Fit(); }

private:
    std::int32_t m_EvaluatedHeight = 0;
};

}  // namespace GameView
