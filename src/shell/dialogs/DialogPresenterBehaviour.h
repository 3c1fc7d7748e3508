#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/routine/RoutineHandle.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace GameView {

// On every dialog panel: closes it through the main presenter, after its close listeners, while
// it is the shown panel; a late close leaves whichever dialog shows now.
class DialogPresenterBehaviour : public engine::Behaviour,
                                 public ProjectUtils::Injectable<DialogPresenterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IDialogPresenter>>;
    void Init(di::Optional<IDialogPresenter> presenter) { m_Presenter = std::move(presenter); }

    void Close();
    // The panel stops taking pointers, then closes after duration seconds; asked again meanwhile,
    // it still closes once, at the first time.
    void WaitAndClose(float duration);
    void CloseIfTrue(bool result);
    void CloseIfFalse(bool result);
    void WaitAndClose(bool result, float duration);
    void AddCloseHandler(std::function<void()> action);

private:
    engine::Routine WaitAndCloseRoutine(float duration);

    engine::Event<> m_OnClose;

    std::shared_ptr<IDialogPresenter> m_Presenter;
    engine::RoutineHandle m_Closing;
};

}  // namespace GameView
