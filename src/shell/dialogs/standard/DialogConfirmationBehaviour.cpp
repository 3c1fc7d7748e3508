/*
 * Passes texts to a confirmation panel's labels and carries the pressed button's answer to a
 * handler. Both ways of setting a handler fill the same slot, so the later one replaces the
 * earlier, and answering empties it. Without a presenter the answer is still delivered, but the
 * panel is not closed from here.
 */
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"

#include <utility>

#include "engine/widgets/Text.h"
#include "shell/dialogs/layer/PanelParts.h"

namespace GameView {

// A label may be null; setting its text then does nothing.
void DialogConfirmationBehaviour::SetLabels(engine::widgets::Text* title, engine::widgets::Text* message,
                                            engine::widgets::Text* confirm, engine::widgets::Text* decline) {
    m_TitleLabel = title;
    m_MessageLabel = message;
    m_ConfirmLabel = confirm;
    m_DeclineLabel = decline;
}

void DialogConfirmationBehaviour::SetTitle(const std::string& text) {
    PanelParts::SetText(m_TitleLabel, text);
}

void DialogConfirmationBehaviour::SetMessage(const std::string& text) {
    PanelParts::SetText(m_MessageLabel, text);
}

void DialogConfirmationBehaviour::SetConfirmLabel(const std::string& text) {
    PanelParts::SetText(m_ConfirmLabel, text);
}

void DialogConfirmationBehaviour::SetDeclineLabel(const std::string& text) {
    PanelParts::SetText(m_DeclineLabel, text);
}

void DialogConfirmationBehaviour::SetConfirmationHandler(std::function<void()> action) {
    // An empty action is not wrapped: the wrapper would count as a handler in Confirm and throw
    // std::bad_function_call on a confirmation.
    if (!action) {
        m_CompletionHandler = nullptr;
        return;
    }
    m_CompletionHandler = [action = std::move(action)](bool confirmed) {
        // A decline uses up the handler too, without running the action.
        if (confirmed) {
            action();
        }
    };
}

void DialogConfirmationBehaviour::Confirm(bool result) {
    if (m_DialogPresenter) {
        m_DialogPresenter->CloseIfShown(GetGameObject());
    }
    // Taken first, so that a second press, even from inside the handler, calls nothing.
    std::function<void(bool)> handler = std::move(m_CompletionHandler);
    // A moved-from std::function may still hold something, so it is cleared explicitly.
    m_CompletionHandler = nullptr;
    if (handler) {
        handler(result);
    }
}

}  // namespace GameView
