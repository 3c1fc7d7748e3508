/*
 * Fits the survey into the task queue without any state of its own: the survey's IsActive flag
 * makes the task ready, and its clearing makes the task completed. Start only hands over to the
 * session, which ends the survey after the last answer.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveySession.h"
#include "shell/tasks/ITask.h"

namespace SurveySystem {

// Holds the queue while the survey runs, at any screen.
class SurveyShowDialogTask final : public GameTasks::ITask {
public:
    using Inject = di::Deps<Survey, SurveySession>;
    SurveyShowDialogTask(std::shared_ptr<Survey> survey, std::shared_ptr<SurveySession> session)
        : m_Survey(std::move(survey)), m_Session(std::move(session)) {}

    int Priority() const override { return 1; }
    bool IsReady(std::string_view) override { return m_Survey->IsActive; }
    void Start(std::string_view) override { m_Session->Start(); }
    // Also true before the survey was ever triggered: it means "not running", not "answered".
    bool IsCompleted() override { return !m_Survey->IsActive; }
    bool DoNotRemove() const override { return true; }

private:
    std::shared_ptr<Survey> m_Survey;
    std::shared_ptr<SurveySession> m_Session;
};

}  // namespace SurveySystem
