/*
 * Drives the survey through callbacks: confirming the start dialog opens the first question, and
 * each completed question opens the next or ends the run. m_PassedQuestions counts the answered
 * questions and is also the index of the open one. The callbacks hold a plain pointer to the
 * session, so it must outlive the dialogs.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "rewards/bonuses/survey/ISurveyDialogs.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveyDispatcher.h"

namespace SurveySystem {

// One pass through the survey: the start dialog, one dialog per question, then the handlers.
class SurveySession {
public:
    using Inject = di::Deps<ISurveyDialogs, SurveyDispatcher, Survey>;
    SurveySession(std::shared_ptr<ISurveyDialogs> dialogs, std::shared_ptr<SurveyDispatcher> dispatcher,
                  std::shared_ptr<Survey> survey)
        : m_DialogManager(std::move(dialogs)),
          m_Dispatcher(std::move(dispatcher)),
          m_Survey(std::move(survey)) {}

    void Start() {
        m_PassedQuestions = 0;
        m_DialogManager->OpenStart([this] { StartNextStep(); });
    }
    void StartNextStep() {
        m_DialogManager->OpenQuestion(m_Survey->GetQuestion(m_PassedQuestions),
                                      [this] { OnStepCompleted(); });
    }
    void OnStepCompleted() {
        const auto question = m_Survey->GetQuestion(m_PassedQuestions);
        // Completing without an answer changes nothing, so the same question stays open and can be
        // completed later.
        if (!question || !question->HasAnswer()) {
            return;
        }
        ++m_PassedQuestions;
        // With two questions, the first answer gives 1 < 2 and opens the next; the second gives 2
        // < 2 and finishes.
        if (m_PassedQuestions < m_Survey->GetQuestionsCount()) {
            StartNextStep();
        } else {
            Finish();
        }
    }
    void Finish() {
        // The handlers read the answers after this call, so Survey::Finish has to leave them in
        // place.
        m_Survey->Finish();
        m_Dispatcher->OnCompleted();
        m_DialogManager->Close();
    }

private:
    std::shared_ptr<ISurveyDialogs> m_DialogManager;
    std::shared_ptr<SurveyDispatcher> m_Dispatcher;
    std::shared_ptr<Survey> m_Survey;
    int m_PassedQuestions = 0;
};

}  // namespace SurveySystem
