/*
 * Turns a click on the button into a call of the action with this indicator's speed, and shows the
 * active or normal look on the target graphic. The button, the target and the action may each be
 * missing.
 */
#include "ui/speedup/SpeedUpTimeIndicatorBehaviour.h"

#include "engine/GameObject.h"

namespace GameView {

void SpeedUpTimeIndicatorBehaviour::Awake() {
    if (m_Button) {
        // The kept subscription ends with this object, so a later click cannot reach a destroyed
        // indicator.
        m_Clicked = m_Button->OnClick.Subscribe([this] { Activate(); });
    }
}

void SpeedUpTimeIndicatorBehaviour::SetActive(bool active) {
    if (!m_Target) {
        return;
    }
    const State& state = active ? m_ActiveState : m_NormalState;
    m_Target->GetRectTransform().SetLocalScale({state.m_Scale, state.m_Scale});
    m_Target->SetColour(state.m_Color);
}

void SpeedUpTimeIndicatorBehaviour::SetInteractable(bool interactable) {
    // Every day's post asks again; the button's own frame update follows the canvas groups above.
    if (m_Button && m_Button->GetInteractable() != interactable) {
        m_Button->SetInteractable(interactable);
    }
}

void SpeedUpTimeIndicatorBehaviour::Activate() {
    if (m_Action) {
        m_Action(m_Speed);
    }
}

}  // namespace GameView
