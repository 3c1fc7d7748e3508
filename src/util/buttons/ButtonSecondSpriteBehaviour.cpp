/*
 * Swaps an image's sprite on pointer down and puts the remembered one back on pointer up. The
 * normal sprite is read once in Awake, so m_Target and its sprite must be set before then.
 */
#include "util/buttons/ButtonSecondSpriteBehaviour.h"

#include "engine/widgets/pointer/PointerEventData.h"

namespace ProjectUtils {

void ButtonSecondSpriteBehaviour::Awake() {
    if (m_Target != nullptr) {
        m_NormalSprite = m_Target->GetSprite();
    }
}

void ButtonSecondSpriteBehaviour::OnPointerDown(const engine::widgets::PointerEventData&) {
    if (m_Target != nullptr) {
        m_Target->SetSprite(m_PressedSprite);
    }
}

void ButtonSecondSpriteBehaviour::OnPointerUp(const engine::widgets::PointerEventData&) {
    if (m_Target != nullptr) {
        m_Target->SetSprite(m_NormalSprite);
    }
}

}  // namespace ProjectUtils
