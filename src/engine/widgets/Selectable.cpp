#include "engine/widgets/Selectable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace engine::widgets {

Rgba ColourBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return Highlighted;
        case SelectionState::Pressed:
            return Pressed;
        case SelectionState::Disabled:
            return Disabled;
        case SelectionState::Normal:
            break;
    }
    return Normal;
}

const std::string& SpriteState::For(SelectionState state) const {
    static const std::string None;
    switch (state) {
        case SelectionState::Highlighted:
            return Highlighted;
        case SelectionState::Pressed:
            return Pressed;
        case SelectionState::Disabled:
            return Disabled;
        case SelectionState::Normal:
            break;
    }
    return None;
}

void Selectable::SetInteractable(bool value) {
    m_Interactable = value;
    if (!value) {
        m_PointerDown = false;
    }
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    ApplyState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (m_TargetGraphic != nullptr && m_TargetGraphic != graphic) {
        m_TargetGraphic->SetTint({});
        if (auto* image = dynamic_cast<Image*>(m_TargetGraphic)) {
            image->SetOverrideSprite({});
        }
    }
    m_TargetGraphic = graphic;
    ApplyState(true);
}

void Selectable::SetColours(const ColourBlock& colours) {
    m_Colours = colours;
    ApplyState(true);
}

void Selectable::SetSpriteState(SpriteState sprites) {
    m_SpriteState = std::move(sprites);
    ApplyState(true);
}

SelectionState Selectable::GetCurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (IsPressed()) {
        return SelectionState::Pressed;
    }
    if (m_PointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) {
        m_PointerDown = true;
        ApplyState();
    }
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_PointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_PointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    m_PointerInside = false;
    ApplyState();
}

void Selectable::OnEnable() {
    if (m_TargetGraphic == nullptr) {
        m_TargetGraphic = GetComponent<Graphic>();
    }
    ApplyState(true);
}

void Selectable::OnDisable() {
    m_PointerDown = false;
    m_PointerInside = false;
    ApplyState(true);
}

void Selectable::LateUpdate(float) {
    ApplyState();
}

void Selectable::ApplyState(bool force) {
    SelectionState state = GetCurrentState();
    if (!force && m_Applied && state == m_AppliedState) {
        return;
    }
    m_Applied = true;
    m_AppliedState = state;
    if (m_TargetGraphic == nullptr) {
        return;
    }
    m_TargetGraphic->SetTint(m_Transition == Transition::ColourTint ? m_Colours.For(state) : Rgba{});
    if (auto* image = dynamic_cast<Image*>(m_TargetGraphic)) {
        image->SetOverrideSprite(m_Transition == Transition::SpriteSwap ? m_SpriteState.For(state)
                                                                        : std::string());
    }
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Invoke();
    }
}

Toggle::~Toggle() {
    if (m_Group != nullptr) {
        m_Group->Unregister(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) {
        return;
    }
    // The last toggle on in a group that needs one stays on.
    if (!on && m_Group != nullptr && !m_Group->GetAllowSwitchOff() && IsActiveAndEnabled() &&
        m_Group->GetFirstActiveToggle() == this && notify) {
        return;
    }
    m_IsOn = on;
    ShowGraphic();
    if (on && m_Group != nullptr && IsActiveAndEnabled()) {
        m_Group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        OnValueChanged.Invoke(m_IsOn);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == m_Group) {
        return;
    }
    if (m_Group != nullptr) {
        m_Group->Unregister(*this);
    }
    m_Group = group;
    if (m_Group != nullptr) {
        m_Group->Register(*this);
        if (m_IsOn && IsActiveAndEnabled()) {
            m_Group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (m_IsOn && m_Group != nullptr) {
        m_Group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
    if (m_Graphic != nullptr) {
        m_Graphic->SetEnabled(m_IsOn);
    }
}

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : m_Toggles) {
        toggle->m_Group = nullptr;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : m_Toggles) {
        if (toggle->IsOn() && toggle->IsActiveAndEnabled()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    for (Toggle* toggle : std::vector<Toggle*>(m_Toggles)) {
        toggle->Set(false, notify);
    }
    m_AllowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) {
        m_Toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(m_Toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : std::vector<Toggle*>(m_Toggles)) {
        if (other != &toggle && other->IsOn() && other->IsActiveAndEnabled()) {
            // Switching off for the sake of another is always allowed.
            other->m_IsOn = false;
            other->ShowGraphic();
            if (notify) {
                other->OnValueChanged.Invoke(false);
            }
        }
    }
}

}  // namespace engine::widgets
