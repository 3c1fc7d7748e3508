/*
 * Turns the session's requests into named dialogs of the dialog manager and hands each callback to
 * the behaviour on the opened dialog. It keeps no pointer to that dialog, so closing also goes
 * through the manager.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "rewards/bonuses/survey/ISurveyDialogs.h"
#include "rewards/bonuses/survey/SurveyQuestionDialogBehaviour.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"

namespace SurveySystem {

// The survey's dialogs by name through the game's dialog manager.
class SurveyDialogs final : public ISurveyDialogs {
public:
    static constexpr std::string_view StartDialog = "SurveyStart";
    static constexpr std::string_view QuestionDialog = "SurveyQuestion";

    using Inject = di::Deps<GameView::DialogManager>;
    explicit SurveyDialogs(std::shared_ptr<GameView::DialogManager> dialogs)
        : m_Dialogs(std::move(dialogs)) {}

    void OpenStart(std::function<void()> onConfirmed) override {
        // If the manager returns null, the callback is not stored anywhere and onConfirmed will
        // not run.
        if (auto* start = m_Dialogs->Open<GameView::DialogConfirmationBehaviour>(StartDialog)) {
            start->SetConfirmationHandler(std::move(onConfirmed));
        }
    }
    void OpenQuestion(std::shared_ptr<Question> question, std::function<void()> onCompleted) override {
        // The question and its completion are passed together, since SetQuestion replaces both at
        // once on a dialog that is shown again.
        if (auto* dialog = m_Dialogs->Open<SurveyQuestionDialogBehaviour>(QuestionDialog)) {
            dialog->SetQuestion(std::move(question), std::move(onCompleted));
        }
    }
    void Close() override { m_Dialogs->Close(); }

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

}  // namespace SurveySystem
