/*
 * Reports a finished survey to an optional reporter. OnCompleted walks the questions of the shared
 * Survey, and Text turns each stored answer into the event's value. The answers are read at that
 * moment, so it has to run before Survey::Start clears them.
 */
#pragma once

#include <memory>
#include <string>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/bonuses/survey/ISurveyHandler.h"
#include "rewards/bonuses/survey/Survey.h"

namespace SurveySystem {

// Each answer as the attribution event named after its question.
class StatisticsSurveyHandler final : public ISurveyHandler {
public:
    using Inject = di::Deps<Survey, di::Optional<Statistics::IAppsFlyerReporter>>;
    StatisticsSurveyHandler(std::shared_ptr<Survey> survey,
                            di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Survey(std::move(survey)), m_Reporter(std::move(reporter)) {}

    void OnCompleted() override {
        if (!m_Reporter) {
            return;
        }
        for (const auto& question : m_Survey->Questions()) {
            const auto answer = question->GetAnswer();
            // A question with another identifier is passed over until it is added to this
            // condition.
            if (!answer || (question->Identifier != QuestionIdentifiers::Gender &&
                            question->Identifier != QuestionIdentifiers::Age)) {
                continue;
            }
            // Choosing Female and then 66+ sends Gender with value=Female, followed by Age with
            // value=66+.
            m_Reporter->LogEvent(question->Identifier, {{"value", Text(*answer)}});
        }
    }

private:
    static std::string Text(const Variant& answer) {
        if (const auto* gender = std::get_if<Gender>(&answer)) {
            return std::string(GenderName(*gender));
        }
        if (const auto* age = std::get_if<AgeRange>(&answer)) {
            return age->ToText();
        }
        // SkipVariant ends here, as would any alternative later added to Variant without its own
        // branch.
        return "PreferNotToSay";
    }

    std::shared_ptr<Survey> m_Survey;
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

}  // namespace SurveySystem
