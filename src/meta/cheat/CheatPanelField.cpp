/*
 * Keeps a quest's grade lines together: sizes the block to fit them, fills them from the data and
 * moves the selection between them. Either Init or OnEnable starts the listening and OnDisable
 * ends it; the listener ids are paired by index with the grade lines.
 */
#include "meta/cheat/CheatPanelField.h"

#if LIFESIM_DEVELOPMENT_TOOLS

namespace Meta::Cheat {

void CheatPanelField::Init(const std::string& questKey, std::vector<GradeField*> gradeFields) {
    if (KeyLabel) {
        KeyLabel->SetText(questKey);
    }
    // Must run before m_GradeFields is replaced: each id is removed from the line at its own
    // index, and those are still the old lines.
    OnDisable();
    m_GradeFields = std::move(gradeFields);
    for (GradeField* field : m_GradeFields) {
        if (GradesContainer) {
            field->GetGameObject().SetParent(GradesContainer, false);
        }
        field->GetGameObject().SetActive(true);
    }
    engine::RectTransform& transform = GetRectTransform();
    // Three grades give 20 + 22 * 3 = 86 at the default heights; the width is kept.
    transform.SetSizeDelta(
        {transform.GetSizeDelta().X, HeaderHeight + GradeHeight * static_cast<float>(m_GradeFields.size())});
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

GradeField* CheatPanelField::FindGrade(const std::string& gradeKey) const {
    for (GradeField* field : m_GradeFields) {
        if (field->Key() == gradeKey) {
            return field;
        }
    }
    return nullptr;
}

void CheatPanelField::UpdateFields(const std::string& selectedGrade,
                                   const std::vector<Meta::RocketLogic::GradeData>& grades) {
    // Pairs by position and stops at the shorter list; an empty selectedGrade selects nothing,
    // even beside an empty key.
    for (std::size_t i = 0; i < m_GradeFields.size() && i < grades.size(); ++i) {
        const Meta::RocketLogic::GradeData& grade = grades[i];
        m_GradeFields[i]->SetInfo(grade.Key, grade.IsBought, grade.IsSetted,
                                  !selectedGrade.empty() && selectedGrade == grade.Key);
    }
}

// SetAsSelected raises no notice, so this does not trigger itself again; lines that lose the
// selection stay bought.
void CheatPanelField::Select(GradeField* chosen) {
    for (GradeField* field : m_GradeFields) {
        field->SetAsSelected(false);
    }
    chosen->SetAsSelected(true);
}

void CheatPanelField::Listen() {
    for (GradeField* field : m_GradeFields) {
        m_Listeners.push_back(field->OnSelectGrade().Add([this](GradeField* chosen) { Select(chosen); }));
    }
}

void CheatPanelField::OnEnable() {
    // Init may have subscribed already; a second round would run Select twice per click.
    if (m_Listeners.empty()) {
        Listen();
    }
}

void CheatPanelField::OnDisable() {
    for (std::size_t i = 0; i < m_Listeners.size() && i < m_GradeFields.size(); ++i) {
        m_GradeFields[i]->OnSelectGrade().Remove(m_Listeners[i]);
    }
    m_Listeners.clear();
}

}  // namespace Meta::Cheat

#endif
