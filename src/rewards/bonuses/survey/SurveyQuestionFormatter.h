#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "rewards/bonuses/survey/Question.h"
#include "rewards/bonuses/survey/Survey.h"
#include "util/localization/Localization.h"

namespace SurveySystem {

// The texts of a question dialog: its title and details, the button and each answer.
class SurveyQuestionFormatter {
public:
    static constexpr std::string_view TitlePrefix = "GUI/Survey";
    static constexpr std::string_view DetailsKey = "GUI/SurveyDetails";
    static constexpr std::string_view SendKey = "GUI/Send";
    static constexpr std::string_view NextKey = "GUI/Next";
    static constexpr std::string_view SkipKey = "GUI/PreferNotToSay";

    using Inject = di::Deps<LocalizationUtils::Localization, Survey>;
    SurveyQuestionFormatter(std::shared_ptr<LocalizationUtils::Localization> localization,
                            std::shared_ptr<const Survey> survey)
        : m_Localization(std::move(localization)), m_Survey(std::move(survey)) {}

    std::string GetTitle(const Question& question) const;
    std::string GetDetails(const Question& question) const;
    // "Send" on the last question, "Next" before it.
    std::string GetActivationText(const Question& question) const;
    // Empty outside the answers.
    std::string GetVariant(const Question& question, int index) const;

private:
    std::string Translate(std::string_view key) const;

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const Survey> m_Survey;
};

}  // namespace SurveySystem
