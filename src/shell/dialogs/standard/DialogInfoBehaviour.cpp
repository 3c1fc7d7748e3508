/*
 * Passes texts to an information panel's labels and finishes the dialog on its one button. Done
 * asks the presenter, if there is one, to close the panel and then runs the handler.
 */
#include "shell/dialogs/standard/DialogInfoBehaviour.h"

#include <utility>

#include "engine/widgets/Text.h"
#include "shell/dialogs/layer/PanelParts.h"

namespace GameView {

void DialogInfoBehaviour::SetLabels(engine::widgets::Text* title, engine::widgets::Text* message,
                                    engine::widgets::Text* done) {
    m_TitleLabel = title;
    m_MessageLabel = message;
    m_DoneLabel = done;
}

void DialogInfoBehaviour::SetTitle(const std::string& text) {
    PanelParts::SetText(m_TitleLabel, text);
}

void DialogInfoBehaviour::SetMessage(const std::string& text) {
    PanelParts::SetText(m_MessageLabel, text);
}

void DialogInfoBehaviour::SetDoneLabel(const std::string& text) {
    PanelParts::SetText(m_DoneLabel, text);
}

void DialogInfoBehaviour::Done() {
    if (m_DialogPresenter) {
        m_DialogPresenter->CloseIfShown(GetGameObject());
    }
    // Moved out before it runs, so a second press during the call finds no handler, and one set
    // from inside the call is kept.
    std::function<void()> handler = std::move(m_CompletionHandler);
    m_CompletionHandler = nullptr;
    if (handler) {
        handler();
    }
}

}  // namespace GameView
