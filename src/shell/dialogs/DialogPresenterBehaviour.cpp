/*
 * Lets a dialog panel close itself at once, on a yes or no result, or after a delay; each path
 * ends in the same Close, which first checks that this panel is still the shown one.
 */
#include "shell/dialogs/DialogPresenterBehaviour.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"

namespace GameView {

void DialogPresenterBehaviour::Close() {
    // Already closed, covered or replaced: the shown dialog is another one and stays.
    if (m_Presenter && !m_Presenter->IsShown(GetGameObject())) {
        return;
    }
    // Listeners run before the presenter is told to close; with no presenter injected they are all
    // that happens.
    m_OnClose.Invoke();
    if (m_Presenter) {
        m_Presenter->Close();
    }
}

void DialogPresenterBehaviour::WaitAndClose(float duration) {
    if (auto* group = GetComponent<engine::widgets::CanvasGroup>()) {
        group->SetBlocksRaycasts(false);
    }
    // A request for 2 seconds followed by one for 0.5 still closes at 2.
    if (!m_Closing.IsRunning()) {
        m_Closing = StartRoutine(WaitAndCloseRoutine(duration));
    }
}

engine::Routine DialogPresenterBehaviour::WaitAndCloseRoutine(float duration) {
    co_yield engine::WaitForSeconds{duration};
    // The shown check comes after the wait, so a panel replaced meanwhile neither closes anything
    // nor calls its listeners.
    Close();
}

void DialogPresenterBehaviour::CloseIfTrue(bool result) {
    if (result) {
        Close();
    }
}

void DialogPresenterBehaviour::CloseIfFalse(bool result) {
    if (!result) {
        Close();
    }
}

void DialogPresenterBehaviour::WaitAndClose(bool result, float duration) {
    if (result) {
        WaitAndClose(duration);
    }
}

void DialogPresenterBehaviour::AddCloseHandler(std::function<void()> action) {
    m_OnClose.AddListener(std::move(action));
}

}  // namespace GameView
