/*
 * Relays the widget's click to OnClick and slides the button between its two positions.
 */
#include "meta/scene/SelectPanelButton.h"

#include "engine/tween/Shortcuts.h"

namespace Meta::UI {

void SelectPanelButton::Awake() {
    if (m_Button) {
        m_Button->OnClick.AddListener([this] { OnClick.Invoke(); });
    }
}

void SelectPanelButton::MoveTo(engine::Vector2 position) {
    // Ends a slide still running, so that two tweens do not pull the button different ways.
    m_Move.Kill();
    m_Move = engine::tween::MoveAnchored(GetRectTransform(), position, MoveSeconds);
    m_Move.SetEase(engine::tween::Ease::Linear);
}

}  // namespace Meta::UI
