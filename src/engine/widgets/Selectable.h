#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvents.h"

namespace engine::widgets {

class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Tints of the target graphic per state.
struct ColourBlock {
    Rgba Normal{255, 255, 255, 255};
    Rgba Highlighted{245, 245, 245, 255};
    Rgba Pressed{200, 200, 200, 255};
    Rgba Disabled{200, 200, 200, 128};
    Rgba For(SelectionState state) const;
};

// Sprites shown instead of the target image's own per state; empty keeps the image's sprite.
struct SpriteState {
    std::string Highlighted;
    std::string Pressed;
    std::string Disabled;
    const std::string& For(SelectionState state) const;
};

// A widget the player presses: it tracks hover and press and shows its state on a target graphic
// by colour tint or sprite swap. Not interactable, or under a canvas group that forbids
// interaction, it shows Disabled and ignores the pointer.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColourTint, SpriteSwap };

    bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by the canvas groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    Graphic* GetTargetGraphic() const { return m_TargetGraphic; }
    // Defaults to a graphic on the same object, found when enabled.
    void SetTargetGraphic(Graphic* graphic);
    const ColourBlock& GetColours() const { return m_Colours; }
    void SetColours(const ColourBlock& colours);
    const SpriteState& GetSpriteState() const { return m_SpriteState; }
    void SetSpriteState(SpriteState sprites);

    SelectionState GetCurrentState() const;
    bool IsPressed() const { return m_PointerDown && m_PointerInside; }
    bool IsHovered() const { return m_PointerInside; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Catches changes of the canvas groups above.
    void LateUpdate(float deltaTime) override;
    void ApplyState(bool force = false);

private:
    bool m_Interactable = true;
    Transition m_Transition = Transition::ColourTint;
    Graphic* m_TargetGraphic = nullptr;
    ColourBlock m_Colours;
    SpriteState m_SpriteState;
    bool m_PointerDown = false;
    bool m_PointerInside = false;
    bool m_Applied = false;
    SelectionState m_AppliedState = SelectionState::Normal;
};

// Clicked when pressed and released on it.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;
    void OnPointerClick(const PointerEventData& e) override;
};

class ToggleGroup;

// On or off, flipped by a click; its check graphic is shown while on. In a group, turning one on
// turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return m_Graphic; }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* GetGroup() const { return m_Group; }
    void SetGroup(ToggleGroup* group);

    Event<bool> OnValueChanged;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_IsOn = false;
    Graphic* m_Graphic = nullptr;
    ToggleGroup* m_Group = nullptr;
};

// At most one toggle on among its active toggles; with switch-off not allowed, exactly one once
// any is on.
class ToggleGroup : public Behaviour {
public:
    ~ToggleGroup() override;

    bool GetAllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }
    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& GetToggles() const { return m_Toggles; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> m_Toggles;
    bool m_AllowSwitchOff = false;
};

}  // namespace engine::widgets
