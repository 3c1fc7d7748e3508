/*
 * Gives menu buttons a shared tap path: derived classes put their work in ButtonAction, which a
 * tap reaches only while the button is available.
 */
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"

namespace Meta::UI {

// A bottom-menu button: dimmed while unavailable, when a tap only shows its hint.
class BotMenuButton : public engine::Behaviour {
public:
    static constexpr float UnavailableAlpha = 0.4f;

    // Checked once, in Awake, so a button assigned after that gets no tap listener.
    engine::widgets::Button* m_Button = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_Text = nullptr;
    engine::widgets::CanvasGroup* m_CanvasGroup = nullptr;
    GameView::PopUpHintAnimationBehaviour* m_Hint = nullptr;

    bool IsAvailable() const { return m_IsAvailable; }
    void SetAvailable(bool available);
    void SetIcon(std::string sprite);
    void SetText(std::string text);

protected:
    void Awake() override;
    virtual void ButtonAction() {}

private:
    void OnTap();

    // Starts true without touching the canvas group; the alpha is first set by a call to
    // SetAvailable.
    bool m_IsAvailable = true;
};

}  // namespace Meta::UI
