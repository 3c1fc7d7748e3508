#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace GameView {

// A bar of the finished life: the value over its maximum, highlighted when the value ran out.
class GameOverProgressBarBehaviour final : public engine::Behaviour {
public:
    struct ProgressBar {
        engine::widgets::Image* m_Slider = nullptr;
        std::string m_NormalSprite;
        std::string m_HighlightedSprite;
        engine::GameObject* m_HighlightedIndicator = nullptr;
    };
    struct ProgressLabel {
        engine::widgets::Text* m_Text = nullptr;
        engine::Rgba m_NormalColor{0xFF, 0xFF, 0xFF, 0xFF};
        engine::Rgba m_HighlightedColor{0xFF, 0x00, 0x00, 0xFF};
    };

    ProgressBar m_ProgressBar;
    ProgressLabel m_ProgressLabel;
    // Shows what is missing instead of what is left.
    bool m_IsInverted = false;

    void Set(std::uint32_t value, std::uint32_t max);
};

}  // namespace GameView
