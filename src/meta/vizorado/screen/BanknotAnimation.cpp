/*
 * Answers each event of the tap detector with one flying banknote. Throw gets a note from Take,
 * picks a target and a spin, and starts the flight; when that ends the callback switches the note
 * off, and being inactive is what makes it free for Take to hand out again.
 */
#include "meta/vizorado/screen/BanknotAnimation.h"

#include <algorithm>

namespace VizoradoView {

void BanknotAnimation::Awake() {
    if (Detector) {
        m_Taps = Detector->AnimationEvent.Subscribe([this] { Throw(); });
    }
}

AnimatedBanknote* BanknotAnimation::Take() {
    for (AnimatedBanknote* note : m_Pool) {
        if (!note->GetGameObject().IsActiveSelf()) {
            // The last flight may have left the note under BackLayer, while Fly measures its
            // target from this object's origin.
            note->GetGameObject().SetParent(&GetGameObject(), false);
            note->GetGameObject().SetActive(true);
            return note;
        }
    }
    engine::GameObject* created = m_Factory ? m_Factory->Create(Template, &GetGameObject()) : nullptr;
    AnimatedBanknote* note = created ? created->GetComponent<AnimatedBanknote>() : nullptr;
    if (note) {
        m_Pool.push_back(note);
    }
    return note;
}

void BanknotAnimation::Throw() {
    if (FlyPoints.empty()) {
        return;
    }
    AnimatedBanknote* note = Take();
    if (!note) {
        return;
    }
    const int count = static_cast<int>(FlyPoints.size());
    // The clamp keeps the index valid whatever Range returns.
    const int index = m_Random ? std::clamp(m_Random->Range(0, count), 0, count - 1) : 0;
    const float turns = m_Random ? static_cast<float>(m_Random->Range(300, 561)) : 300.0f;
    const bool clockwise = m_Random && m_Random->Range(0, 2) == 1;
    note->Fly(FlyPoints[static_cast<std::size_t>(index)], FallHeight, BackLayer, clockwise ? -turns : turns,
              [note] { note->GetGameObject().SetActive(false); });
}

}  // namespace VizoradoView
