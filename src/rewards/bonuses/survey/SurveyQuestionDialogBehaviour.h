#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/ToggleGroup.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/survey/Question.h"
#include "rewards/bonuses/survey/SurveyQuestionFormatter.h"
#include "rewards/bonuses/survey/SurveyVariantItemBehaviour.h"
#include "rewards/bonuses/survey/SurveyVariantItemsFactory.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"

namespace SurveySystem {

// The dialog "SurveyQuestion": the question's texts, one toggle per answer and the button that
// sends the chosen one, dim until an answer is chosen.
class SurveyQuestionDialogBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<SurveyQuestionDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SurveyQuestionFormatter>, di::Optional<SurveyVariantItemsFactory>>;
    void Init(di::Optional<SurveyQuestionFormatter> formatter,
              di::Optional<SurveyVariantItemsFactory> factory) {
        m_Formatter = std::move(formatter);
        m_Factory = std::move(factory);
    }

    // Set on the template; each optional.
    engine::widgets::ToggleGroup* VariantsMenu = nullptr;
    engine::GameObject* VariantsList = nullptr;
    ProjectUtils::ButtonWithStatesBehaviour* ActivateButton = nullptr;
    engine::widgets::Text* TitleLabel = nullptr;
    engine::widgets::Text* DetailsLabel = nullptr;
    engine::widgets::Text* ActivateLabel = nullptr;

    void SetQuestion(std::shared_ptr<Question> question, std::function<void()> completion);
    // The button: the chosen answer becomes the question's, and the completion runs once.
    void Activate();
    const std::vector<SurveyVariantItemBehaviour*>& Variants() const { return m_Variants; }

private:
    void SetTexts();
    void Rebuild();
    void UpdateButton();
    int SelectedIndex() const;

    std::shared_ptr<SurveyQuestionFormatter> m_Formatter;
    std::shared_ptr<SurveyVariantItemsFactory> m_Factory;
    std::vector<SurveyVariantItemBehaviour*> m_Variants;
    // The answer each item stands for.
    std::vector<int> m_Answers;
    std::shared_ptr<Question> m_Question;
    std::function<void()> m_CompletionHandler;
};

}  // namespace SurveySystem
