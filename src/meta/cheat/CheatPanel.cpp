/*
 * Shows the rocket's quests as lines of toggles and writes the toggles back into the shared
 * MetaData on a save. UpdateData hands in the data, builds the lines on its first non-null call
 * and fills them; enabling the dialog fills them again. Save copies the toggles into that same
 * MetaData before it raises its notice, so listeners find the new state there. Lines and data are
 * matched by key text.
 */
#include "meta/cheat/CheatPanel.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <stdexcept>

namespace Meta::Cheat {

void CheatPanel::Awake() {
    if (SaveButton) {
        SaveButton->OnClick.AddListener([this] { Save(); });
    }
    if (CancelButton) {
        CancelButton->OnClick.AddListener([this] { Cancel(); });
    }
    if (CloseButton) {
        CloseButton->OnClick.AddListener([this] { Cancel(); });
    }
}

// Refilling here drops toggles left from an unsaved edit when the panel is shown again.
void CheatPanel::OnEnable() {
    if (m_MetaData) {
        Fill();
    }
}

void CheatPanel::UpdateData(std::shared_ptr<Meta::RocketLogic::MetaData> metaData) {
    m_MetaData = std::move(metaData);
    if (!m_MetaData) {
        return;
    }
    // The lines are built once, for the quests of the first data; later data may only name quests
    // among them, or Fill throws.
    if (!m_IsInitialised) {
        Initialise();
    }
    Fill();
}

CheatPanelField* CheatPanel::TakeField() {
    if (m_FreeFields.empty()) {
        m_FreeFields.push_back(FieldTemplate(Pool ? *Pool : GetGameObject()));
    }
    CheatPanelField* field = m_FreeFields.back();
    m_FreeFields.pop_back();
    return field;
}

GradeField* CheatPanel::TakeGrade() {
    if (m_FreeGrades.empty()) {
        m_FreeGrades.push_back(GradeTemplate(Pool ? *Pool : GetGameObject()));
    }
    GradeField* grade = m_FreeGrades.back();
    m_FreeGrades.pop_back();
    return grade;
}

void CheatPanel::Initialise() {
    m_IsInitialised = true;
    engine::GameObject& pool = Pool ? *Pool : GetGameObject();
    for (std::size_t i = 0; i < m_MetaData->GradableItems.size(); ++i) {
        m_FreeFields.push_back(FieldTemplate(pool));
    }
    // A reserve for all quests together; TakeGrade makes more once it runs out. With 10 quests of
    // 5 grades, 42 of the 50 lines come from here and 8 are made on demand.
    for (int i = 0; i < GradeLinesInAdvance; ++i) {
        m_FreeGrades.push_back(GradeTemplate(pool));
    }
    for (const Meta::RocketLogic::GradableItemData& item : m_MetaData->GradableItems) {
        CheatPanelField* field = TakeField();
        std::vector<GradeField*> grades;
        for (std::size_t i = 0; i < item.Grades.size(); ++i) {
            grades.push_back(TakeGrade());
        }
        if (Container) {
            field->GetGameObject().SetParent(Container, false);
        }
        field->GetGameObject().SetActive(true);
        field->Init(item.Key, std::move(grades));
        m_Fields.push_back(field);
    }
}

CheatPanelField* CheatPanel::FindField(const std::string& questKey) const {
    for (CheatPanelField* field : m_Fields) {
        if (field->Key() == questKey) {
            return field;
        }
    }
    return nullptr;
}

void CheatPanel::Fill() {
    for (const Meta::RocketLogic::GradableItemData& item : m_MetaData->GradableItems) {
        CheatPanelField* field = FindField(item.Key);
        if (!field) {
            throw std::logic_error("no cheat line for the quest " + item.Key);
        }
        field->UpdateFields(item.SelectedGrade, item.Grades);
    }
}

void CheatPanel::Save() {
    if (m_MetaData) {
        for (Meta::RocketLogic::GradableItemData& item : m_MetaData->GradableItems) {
            CheatPanelField* field = FindField(item.Key);
            // A quest without a line keeps its data as it was, where Fill would throw.
            if (!field) {
                continue;
            }
            for (Meta::RocketLogic::GradeData& grade : item.Grades) {
                GradeField* line = field->FindGrade(grade.Key);
                if (!line) {
                    continue;
                }
                grade.IsBought = line->IsBought();
                grade.IsSetted = line->IsSet();
                // With no line selected, SelectedGrade keeps its earlier value.
                if (line->IsSelect()) {
                    item.SelectedGrade = grade.Key;
                }
            }
        }
    }
    m_OnSave.Raise();
}

void CheatPanel::Cancel() {
    m_OnCancel.Raise();
}

}  // namespace Meta::Cheat

#endif
