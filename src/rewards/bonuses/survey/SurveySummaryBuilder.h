/*
 * Copies the answers of a completed survey into the shared summary, one typed field per question.
 * Both fields are cleared first, so nothing from an earlier run or a loaded save survives a
 * skipped question.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "rewards/bonuses/survey/ISurveyHandler.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveySummary.h"

namespace SurveySystem {

// Keeps what was told: a skipped question leaves its part unknown.
class SurveySummaryBuilder final : public ISurveyHandler {
public:
    using Inject = di::Deps<Survey, SurveySummary>;
    SurveySummaryBuilder(std::shared_ptr<Survey> survey, std::shared_ptr<SurveySummary> summary)
        : m_Survey(std::move(survey)), m_Summary(std::move(summary)) {}

    void OnCompleted() override {
        m_Summary->Gender = Gender::Unknown;
        m_Summary->Age = AgeRange::Unknown();
        // Questions are found by identifier, not by position, so their order can change without
        // touching this code.
        if (const auto question = m_Survey->GetQuestion(QuestionIdentifiers::Gender)) {
            // The type is checked because an answer may hold another alternative, such as the skip
            // one, on which std::get would throw.
            if (const auto answer = question->GetAnswer();
                answer && std::holds_alternative<Gender>(*answer)) {
                m_Summary->Gender = std::get<Gender>(*answer);
            }
        }
        if (const auto question = m_Survey->GetQuestion(QuestionIdentifiers::Age)) {
            if (const auto answer = question->GetAnswer();
                answer && std::holds_alternative<AgeRange>(*answer)) {
                m_Summary->Age = std::get<AgeRange>(*answer);
            }
        }
    }

private:
    std::shared_ptr<Survey> m_Survey;
    std::shared_ptr<SurveySummary> m_Summary;
};

}  // namespace SurveySystem
