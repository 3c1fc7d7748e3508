/*
 * Gives a section tab its on or off look, finds the text for a section name, stores the row at a
 * list's focus point and returns a list to its top; a missing widget or service means a skipped
 * step or an empty name.
 */
#include "ui/items/lists/ListComponents.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/items/lists/ScrollPosition.h"

namespace ItemsListView {

namespace {

// Gives a rectangle the size with its anchors as they are.
void SetSizeWithCurrentAnchors(engine::RectTransform& rt, engine::Vector2 size) {
    const engine::Rect parent = rt.GetParentRect();
    const engine::Vector2 span{(rt.GetAnchorMax().X - rt.GetAnchorMin().X) * parent.Width,
                               (rt.GetAnchorMax().Y - rt.GetAnchorMin().Y) * parent.Height};
    // The delta counts from the anchors' span: in a parent 100 wide, anchors 0 to 1 turn a width
    // of 80 into 80 - 100 = -20, while equal anchors have no span and the delta is the size
    // itself.
    rt.SetSizeDelta({size.X - span.X, size.Y - span.Y});
}

}  // namespace

void SectionMenuToggleBehaviour::Start() {
    // A state set before the start is applied again; with none set, the tab starts off.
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

std::string SectionNameFormatterBehaviour::Format(const TextUtils::IFormatContext&, const std::string&,
                                                  const std::string& section) const {
    if (m_Localization == nullptr) {
        return {};
    }
    for (const Config& title : m_Titles) {
        if (title.Section == section) {
            return title.Text.ToString(*m_Localization);
        }
    }
    // Reached when no title names the section; a key without a translation gives an empty string.
    return m_Localization->Translate("GUI/" + section).value_or(std::string());
}

void ItemsListPrefsBehaviour::SetFocusedItem() {
    if (m_Prefs == nullptr || m_Scroll == nullptr || m_PrefsKey.empty()) {
        return;
    }
    m_Prefs->SetFocusedItemIndex(
        m_PrefsKey, ScrollPositionCalculator(*m_Scroll, m_FocusAnchor, m_FocusOffset).GetFocusedItemIndex());
}

void ItemsListResetPositionBehaviour::OnEnable() {
    if (m_Scroll != nullptr) {
        m_Scroll->SetVerticalNormalizedPosition(ScrollPositionCalculator::TopNormalizedPosition);
    }
}

}  // namespace ItemsListView
