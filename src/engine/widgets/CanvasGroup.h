#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"

namespace engine::widgets {

// Fades a subtree and switches its interaction off as a whole. Groups nest: alphas multiply and
// any group that forbids interaction or raycasts forbids it below, up to a group that ignores
// its parents.
class CanvasGroup : public Behaviour {
public:
    float GetAlpha() const { return m_Alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // Whether the enabled groups on object and above let its selectables be used.
    static bool AllowsInteraction(const GameObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine::widgets
