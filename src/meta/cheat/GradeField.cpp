/*
 * Keeps one grade's toggles in step and reports when its selection is turned on. Writes from code
 * use SetIsOnWithoutNotify, so they do not reach the handlers hooked in OnEnable.
 */
#include "meta/cheat/GradeField.h"

#if LIFESIM_DEVELOPMENT_TOOLS

namespace Meta::Cheat {

void GradeField::SetInfo(const std::string& gradeKey, bool isBought, bool isSet, bool isSelect) {
    if (KeyLabel) {
        KeyLabel->SetText(gradeKey);
    }
    if (m_Buy) {
        m_Buy->SetIsOnWithoutNotify(isBought);
    }
    if (m_FinishCooldown) {
        m_FinishCooldown->SetIsOnWithoutNotify(isSet);
    }
    // Comes last so that a selected grade ends up bought: isBought false with isSelect true leaves
    // the Bought toggle on.
    SetAsSelected(isSelect);
}

void GradeField::SetAsSelected(bool isSelected) {
    if (m_SelectGrade) {
        m_SelectGrade->SetIsOnWithoutNotify(isSelected);
    }
    if (isSelected && m_Buy) {
        m_Buy->SetIsOnWithoutNotify(true);
    }
}

void GradeField::OnEnable() {
    m_Listening.clear();
    if (m_FinishCooldown) {
        m_Listening.push_back(m_FinishCooldown->OnValueChanged.Subscribe([this](bool on) {
            // Turning this toggle off again leaves Bought as it is.
            if (on && m_Buy) {
                m_Buy->SetIsOnWithoutNotify(true);
            }
        }));
    }
    if (m_SelectGrade) {
        m_Listening.push_back(m_SelectGrade->OnValueChanged.Subscribe([this](bool on) {
            if (on) {
                m_OnSelectGrade.Raise(this);
            }
        }));
    }
}

void GradeField::OnDisable() {
    m_Listening.clear();
}

}  // namespace Meta::Cheat

#endif
