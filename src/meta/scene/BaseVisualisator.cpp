/*
 * Raises notices when a grade starts and finishes being set, and borrows a pooled countdown panel
 * while that grade cools. StartCooldown must come first: updating, disconnecting and stopping do
 * nothing until a panel is held.
 */
#include "meta/scene/BaseVisualisator.h"

#include "meta/scene/DurationText.h"
#include "util/ui/kit/Placement.h"

namespace Meta::UI {

void BaseVisualisator::SetActive(bool value) {
    if (m_IsActive == value) {
        return;
    }
    // The flag changes before either notice is raised, so a handler that asks IsActive sees the
    // new state.
    m_IsActive = value;
    if (value) {
        m_OnStart.Raise();
    } else {
        m_OnComplete.Raise();
    }
}

void BaseVisualisator::StartCooldown(platform::TimeSpan, double) {
    if (!m_Panel && m_Pool) {
        m_Panel = m_Pool->Get();
        if (m_Panel) {
            // It stands where the part's hammer stood.
            const engine::Vector2 at = HammerPosition();
            engine::RectTransform& rt = m_Panel->GetRectTransform();
            const engine::Vector2 size = rt.GetSizeDelta();
            // The hammer's point becomes the panel's centre: at (100, 50) a 40 by 20 panel is
            // placed from (80, 40).
            ScreenKit::PlaceTopLeft(m_Panel->GetGameObject(), at.X - size.X / 2.0f, at.Y - size.Y / 2.0f,
                                    size.X, size.Y);
        }
    }
    if (m_Panel) {
        m_Panel->SetGradeName(m_GradeKey);
    }
}

void BaseVisualisator::UpdateCooldown(platform::TimeSpan timeLeft) {
    if (m_Panel) {
        m_Panel->SetCooldownTime(DurationText(timeLeft));
    }
}

void BaseVisualisator::SetAsDisconnected() {
    if (m_Panel) {
        m_Panel->SetAsDisconnected();
    }
}

void BaseVisualisator::StopCooldown() {
    if (m_Panel) {
        // Switching the object off is what frees the panel for the pool; the pointer is dropped
        // too, since Get may then hand the panel to another part.
        m_Panel->GetGameObject().SetActive(false);
        m_Panel = nullptr;
    }
}

}  // namespace Meta::UI
