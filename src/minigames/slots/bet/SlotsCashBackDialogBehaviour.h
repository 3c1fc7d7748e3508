#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace SlotsIntegration {

// On "SlotsCashBack": closes after the dialog's video, whatever its result, or on the decline
// button, and then lets the way out of the slot screen go on.
class SlotsCashBackDialogBehaviour final : public engine::Behaviour {
public:
    GameView::DialogPresenterBehaviour* DialogPresenter = nullptr;

    void SetCompletionHandler(std::function<void()> handler) { m_CompletionHandler = std::move(handler); }
    // Where the dialog's video reports its end.
    void OnRewardedVideo(bool) { Close(); }
    // The decline button.
    void Miss() { Close(); }

private:
    void Close() {
        if (DialogPresenter) {
            DialogPresenter->Close();
        }
        if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
            handler();
        }
    }

    std::function<void()> m_CompletionHandler;
};

}  // namespace SlotsIntegration
