/*
 * Copies the text holder's position and padded size onto the target, then waits in a routine until
 * the sizes drift apart.
 */
#include "ui/widgets/TextSizeFitter.h"

void TextSizeFitter::OnEnable() {
    if (m_TextHolderRectTransform && m_TargetRectTransform) {
        StartRoutine(Follow());
    }
}

void TextSizeFitter::OnDisable() {
    // Disabling alone leaves routines running; the next enabling follows again.
    StopAllRoutines();
}

bool TextSizeFitter::Differs() const {
    const engine::Vector2 wanted = m_TextHolderRectTransform->GetSizeDelta() + m_ExtraPadding;
    const engine::Vector2 size = m_TargetRectTransform->GetSizeDelta();
    const float dx = size.X - wanted.X;
    const float dy = size.Y - wanted.Y;
    // Both sides are squared, so a gap below 0.00001 counts as equal.
    return dx * dx + dy * dy >= 1e-10f;
}

engine::Routine TextSizeFitter::Follow() {
    while (true) {
        // Position is copied only here, so a move without a resize waits for the next size change.
        m_TargetRectTransform->SetAnchoredPosition(m_TextHolderRectTransform->GetAnchoredPosition());
        m_TargetRectTransform->SetSizeDelta(m_TextHolderRectTransform->GetSizeDelta() + m_ExtraPadding);
        co_yield engine::WaitUntil{[this] { return Differs(); }};
    }
}
