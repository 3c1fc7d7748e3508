#pragma once

namespace engine::widgets {

// Space kept free inside a layout group's rectangle.
struct Padding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

}  // namespace engine::widgets
