/*
 * Gives an information panel its texts and a single way to finish. The labels are set first, then
 * the texts and the handler, and Done ends the dialog.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace engine::widgets {
class Text;
}

namespace GameView {

// On information panels: their labels and the one button.
class DialogInfoBehaviour : public engine::Behaviour, public ProjectUtils::Injectable<DialogInfoBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IDialogPresenter>>;
    // The presenter is optional; without it Done skips the closing and still runs the handler.
    void Init(di::Optional<IDialogPresenter> presenter) { m_DialogPresenter = std::move(presenter); }
    void SetLabels(engine::widgets::Text* title, engine::widgets::Text* message, engine::widgets::Text* done);

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    void SetDoneLabel(const std::string& text);
    // Holds one handler, so a second call replaces the first. An empty one makes Done close the
    // panel and nothing more.
    void SetCompletionHandler(std::function<void()> handler) { m_CompletionHandler = std::move(handler); }
    // Closes the panel, then runs the handler, once.
    void Done();

private:
    std::shared_ptr<IDialogPresenter> m_DialogPresenter;
    // Null until SetLabels; a text set before that is dropped, not kept for later.
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Text* m_MessageLabel = nullptr;
    engine::widgets::Text* m_DoneLabel = nullptr;
    // Emptied by Done, so a panel that is used again needs its handler set anew.
    std::function<void()> m_CompletionHandler;
};

}  // namespace GameView
