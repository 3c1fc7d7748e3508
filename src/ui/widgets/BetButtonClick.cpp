/*
 * Subscribes to the click of the button on its own object and plays the bet sound if a controller
 * exists.
 */
#include "ui/widgets/BetButtonClick.h"

#include "engine/widgets/Button.h"

void BetButtonClick::Start() {
    auto* button = GetComponent<engine::widgets::Button>();
    if (!button) {
        return;
    }
    m_Clicked = button->OnClick.Subscribe([this] {
        if (m_Sound) {
            m_Sound->PlaySound(Quenby::Audio::SoundName::CasinoBet);
        }
    });
}
