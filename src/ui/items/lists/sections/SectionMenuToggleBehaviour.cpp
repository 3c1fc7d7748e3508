/*
 * Switches a tab's panel sprite, panel size, icon scale and icon colour between two configured
 * looks; either image may be absent.
 */
#include "ui/items/lists/sections/SectionMenuToggleBehaviour.h"

#include "engine/RectTransform.h"

namespace ItemsListView {

namespace {

// Gives a rectangle the size with its anchors as they are.
void SetSizeWithCurrentAnchors(engine::RectTransform& rt, engine::Vector2 size) {
    const engine::Rect parent = rt.GetParentRect();
    // The size the anchors alone give: anchors 0 to 0.5 across a parent 200 wide make span.X 100,
    // so a wanted width of 120 leaves a size delta of 20.
    const engine::Vector2 span{(rt.GetAnchorMax().X - rt.GetAnchorMin().X) * parent.Width,
                               (rt.GetAnchorMax().Y - rt.GetAnchorMin().Y) * parent.Height};
    rt.SetSizeDelta({size.X - span.X, size.Y - span.Y});
}

}  // namespace

void SectionMenuToggleBehaviour::Start() {
    // A state set before Start is kept and applied again; without one the tab starts off.
    SetState(m_IsOn.value_or(false));
}

void SectionMenuToggleBehaviour::SetState(bool isOn) {
    m_IsOn = isOn;
    Apply(isOn ? m_ToggleOnState : m_ToggleOffState);
}

void SectionMenuToggleBehaviour::Apply(const State& state) {
    if (m_Panel != nullptr) {
        m_Panel->SetSprite(state.PanelImage);
        SetSizeWithCurrentAnchors(m_Panel->GetGameObject().GetRectTransform(), state.PanelSize);
    }
    if (m_Icon != nullptr) {
        m_Icon->GetGameObject().GetRectTransform().SetLocalScale({state.IconScale, state.IconScale});
        m_Icon->SetColour(state.IconColor);
    }
}

}  // namespace ItemsListView
