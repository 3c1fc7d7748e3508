#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
namespace widgets {
class Image;
}
}  // namespace engine

namespace GameView {

// The overlay a scene attaches: its background image and spinner.
class LoadIndicatorBehaviour final : public engine::Behaviour {
public:
    void ShowOverlay(bool invisible);
    void HideOverlay();

    engine::widgets::Image* m_Background = nullptr;
    float m_BackgroundOpacity = 0.5f;
    engine::GameObject* m_Animation = nullptr;
};

}  // namespace GameView
