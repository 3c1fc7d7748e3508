/*
 * Holds the two end looks and the position between them; a tween reads the position through the
 * getter and writes it through the private Apply.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "flow/newgame/BlackoutBehaviour.h"

namespace NewGame {

// Moves and scales one character between its unselected (0) and selected (1) look.
class SelectionAnimation final : public engine::Behaviour {
public:
    float m_Duration = 0.3f;
    engine::Vector2 m_NormalPosition;
    engine::Vector2 m_SelectedPosition;
    float m_NormalScale = 1.0f;
    float m_SelectedScale = 1.2f;
    // Not owned, and may stay null, as may the blackout: Apply skips what is missing but still
    // records the position.
    engine::RectTransform* m_Target = nullptr;
    BlackoutBehaviour* m_Blackout = nullptr;

    void SetSelected(bool selected);
    void SelectAnimated(bool selected);
    float GetCurrentPosition() const { return m_CurrentPosition; }
    bool IsAnimating() const { return m_Tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void Apply(float position);

    float m_CurrentPosition = 0.0f;
    engine::tween::Tween m_Tween;
};

}  // namespace NewGame
