#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenter.h"

namespace engine {
class Templates;
}

namespace GameView {

// On every dialog panel: closes it through the main presenter, after its close listeners.
class DialogPresenterBehaviour : public engine::Behaviour,
                                 public ProjectUtils::Injectable<DialogPresenterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IDialogPresenter>>;
    void Init(di::Optional<IDialogPresenter> presenter) { m_Presenter = std::move(presenter); }

    void Close();
    // The panel stops taking pointers, then closes after duration seconds.
    void WaitAndClose(float duration);
    void CloseIfTrue(bool result);
    void CloseIfFalse(bool result);
    void WaitAndClose(bool result, float duration);
    void AddCloseHandler(std::function<void()> action);

private:
    engine::Routine WaitAndCloseRoutine(float duration);

    engine::Event<> m_OnClose;

    std::shared_ptr<IDialogPresenter> m_Presenter;
};

// For buttons of templates that open, push or close dialogs by name on the main manager.
class DialogManagerBehaviour : public engine::Behaviour,
                               public ProjectUtils::Injectable<DialogManagerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<DialogManager>>;
    void Init(di::Optional<DialogManager> manager) { m_Manager = std::move(manager); }

    void Open(std::string_view name);
    void Push(std::string_view name);
    void Close();

private:
    std::shared_ptr<DialogManager> m_Manager;
};

// Makes root a dialog layer: a dimming background over the whole layer, the pop-up component,
// and the blocker that takes every pointer while a dialog opens or closes. The scene's overlay
// object becomes one when it is attached (DialogLayerClient).
PopUpBehaviour* BuildDialogLayer(engine::GameObject& root);

struct DialogLayer {
    static constexpr float BackgroundOpacity = 0.6f;
};

// Adds a panel's canvas group and show and hide animation, and its presenter component.
DialogPresenterBehaviour* BuildDialogPanel(engine::GameObject& root);

}  // namespace GameView
