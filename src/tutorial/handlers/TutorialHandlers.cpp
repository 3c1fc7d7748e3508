/*
 * Reacts to tutorial events by closing dialogs, reporting to analytics and restarting bonuses.
 * Each collaborator is optional, and a handler without its own does nothing.
 */
#include "tutorial/handlers/TutorialHandlers.h"

#include <string>

#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

void DialogTutorialHandler::OnStageStarted(std::string_view) {
    if (m_Presenter && m_Presenter->IsOpened()) {
        m_Presenter->Close();
    }
}

void AppsFlyerTutorialReporter::OnStageMarkedFinished(std::string_view stage) {
    if (m_Reporter && stage == TutorialProgress::MainPartEnd) {
        m_Reporter->LogEvent(CompletionEvent, {});
    }
}

void TutorialCompletionHandler::OnStageMarkedFinished(std::string_view stage) {
    if (stage != TutorialProgress::MainPartEnd) {
        return;
    }
    if (m_TimedBonus) {
        m_TimedBonus->Reset();
    }
    if (m_Guard) {
        m_Guard->Reset(true);
    }
    // Reset together or not at all, so the day count and its schedule cannot drift apart.
    if (m_DailyProgress && m_DailyScheduler) {
        m_DailyProgress->Reset(0);
        m_DailyScheduler->Reset(std::nullopt);
    }
    // Posted last, so whatever it sets off finds the bonuses and gate already reset.
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

void StepsReporter::OnStepFinished(std::string_view, std::string_view step) {
    if (m_Reporter) {
        m_Reporter->LogEvent(StepEvent, {{std::string(StepParameter), std::string(step)}});
    }
}

}  // namespace Tutorial
