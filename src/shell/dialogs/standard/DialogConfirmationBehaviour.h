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

// On confirmation panels: their labels and the answer, wired to the two buttons.
class DialogConfirmationBehaviour : public engine::Behaviour,
                                    public ProjectUtils::Injectable<DialogConfirmationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IDialogPresenter>>;
    void Init(di::Optional<IDialogPresenter> presenter) { m_DialogPresenter = std::move(presenter); }
    void SetLabels(engine::widgets::Text* title, engine::widgets::Text* message,
                   engine::widgets::Text* confirm, engine::widgets::Text* decline);

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    void SetConfirmLabel(const std::string& text);
    void SetDeclineLabel(const std::string& text);
    void SetCompletionHandler(std::function<void(bool)> handler) { m_CompletionHandler = std::move(handler); }
    // The action runs on a confirmation only; none leaves no handler.
    void SetConfirmationHandler(std::function<void()> action);
    // Closes the panel, then hands the answer over, once.
    void Confirm(bool result);

private:
    std::shared_ptr<IDialogPresenter> m_DialogPresenter;
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Text* m_MessageLabel = nullptr;
    engine::widgets::Text* m_ConfirmLabel = nullptr;
    engine::widgets::Text* m_DeclineLabel = nullptr;
    std::function<void(bool)> m_CompletionHandler;
};

}  // namespace GameView
