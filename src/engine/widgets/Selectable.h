#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/ColourBlock.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/SelectionState.h"
#include "engine/widgets/SpriteState.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerEnterHandler.h"
#include "engine/widgets/pointer/IPointerExitHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"

namespace engine::widgets {

class Image;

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

}  // namespace engine::widgets
