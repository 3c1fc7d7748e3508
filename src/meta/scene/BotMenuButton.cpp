/*
 * Routes a tap to the button's action or, while the button is unavailable, to its hint, and sets
 * its look; each widget may be absent.
 */
#include "meta/scene/BotMenuButton.h"

namespace Meta::UI {

void BotMenuButton::Awake() {
    if (m_Button) {
        // The flag is read at the moment of the tap, so one listener serves both states and
        // SetAvailable need not touch it.
        m_Button->OnClick.AddListener([this] { OnTap(); });
    }
}

void BotMenuButton::OnTap() {
    if (m_IsAvailable) {
        ButtonAction();
    } else if (m_Hint) {
        m_Hint->Show();
    }
}

void BotMenuButton::SetAvailable(bool available) {
    m_IsAvailable = available;
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(available ? 1.0f : UnavailableAlpha);
    }
}

void BotMenuButton::SetIcon(std::string sprite) {
    if (m_Icon) {
        m_Icon->SetSprite(std::move(sprite));
    }
}

void BotMenuButton::SetText(std::string text) {
    if (m_Text) {
        m_Text->SetText(std::move(text));
    }
}

}  // namespace Meta::UI
