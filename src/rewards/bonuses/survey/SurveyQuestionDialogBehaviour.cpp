/*
 * Shows a question as selectable rows and hands the chosen answer back. SetQuestion fills the
 * dialog, a change in a row refreshes the button, and Activate stores the choice and runs the
 * completion. Widgets and helpers are checked for null before use, so a panel lacking some of them
 * still works in part.
 */
#include "rewards/bonuses/survey/SurveyQuestionDialogBehaviour.h"

namespace SurveySystem {

void SurveyQuestionDialogBehaviour::SetQuestion(std::shared_ptr<Question> question,
                                                std::function<void()> completion) {
    m_Question = std::move(question);
    m_CompletionHandler = std::move(completion);
    SetTexts();
    Rebuild();
    // Comes last because it reads the selection from the rows Rebuild has just made.
    UpdateButton();
}

void SurveyQuestionDialogBehaviour::SetTexts() {
    if (!m_Question || !m_Formatter) {
        return;
    }
    if (TitleLabel) {
        TitleLabel->SetText(m_Formatter->GetTitle(*m_Question));
    }
    if (DetailsLabel) {
        DetailsLabel->SetText(m_Formatter->GetDetails(*m_Question));
    }
    if (ActivateLabel) {
        ActivateLabel->SetText(m_Formatter->GetActivationText(*m_Question));
    }
}

void SurveyQuestionDialogBehaviour::Rebuild() {
    if (!VariantsList) {
        return;
    }
    for (SurveyVariantItemBehaviour* item : m_Variants) {
        if (item) {
            engine::GameObject& object = item->GetGameObject();
            if (item->Toggle && VariantsMenu) {
                item->Toggle->SetGroup(nullptr);
            }
            // Detaching first takes the old row out of the list at once, whenever Destroy takes
            // effect, so old and new rows do not mix.
            object.SetParent(nullptr);
            object.Destroy();
        }
    }
    m_Variants.clear();
    m_Answers.clear();
    if (!m_Question || !m_Factory) {
        return;
    }
    for (int i = 0; i < m_Question->VariantsCount(); ++i) {
        SurveyVariantItemBehaviour* item = m_Factory->Create(*m_Question->GetVariant(i), *VariantsList);
        if (!item) {
            continue;
        }
        item->SetText(m_Formatter ? m_Formatter->GetVariant(*m_Question, i) : std::string());
        if (VariantsMenu && item->Toggle) {
            item->Toggle->SetGroup(VariantsMenu);
            item->SetOnChanged([this] { UpdateButton(); });
        }
        m_Variants.push_back(item);
        // Keeps the answer number beside its row, since rows that could not be created are
        // skipped: if answer 1 of four fails, this holds 0, 2, 3 and the second row still selects
        // answer 2.
        m_Answers.push_back(i);
    }
}

int SurveyQuestionDialogBehaviour::SelectedIndex() const {
    if (!m_Question) {
        return -1;
    }
    for (std::size_t i = 0; i < m_Variants.size(); ++i) {
        if (m_Variants[i]->IsSelected()) {
            return m_Answers[i];
        }
    }
    return -1;
}

void SurveyQuestionDialogBehaviour::UpdateButton() {
    if (!ActivateButton) {
        return;
    }
    const bool chosen = SelectedIndex() >= 0;
    ActivateButton->SetDisabledState(!chosen);
    ActivateButton->SetInteractable(chosen);
}

void SurveyQuestionDialogBehaviour::Activate() {
    const int index = SelectedIndex();
    if (index < 0 || !m_Question) {
        return;
    }
    m_Question->SelectAnswer(index);
    // The handler is moved out and cleared before the call, because the completion may set a new
    // question with its own handler, which clearing afterwards would erase.
    if (std::function<void()> completion = std::move(m_CompletionHandler)) {
        m_CompletionHandler = nullptr;
        completion();
    }
}

}  // namespace SurveySystem
