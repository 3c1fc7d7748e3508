/*
 * Turns a click on one of the three buttons into a yes or no for the callback, with listeners held
 * from Awake to OnDestroy.
 */
#include "ui/gameover/lastchance/GameOverConfirmationBehaviour.h"

#include <utility>

#include "engine/widgets/Button.h"

namespace GameView {

void GameOverConfirmationBehaviour::Awake() {
    const std::pair<engine::widgets::Button*, bool> buttons[] = {
        {m_YesButton, true}, {m_NoButton, false}, {m_CloseButton, false}};
    for (const auto& [button, answer] : buttons) {
        if (button) {
            // A plain copy, because a C++17 lambda cannot capture a structured binding.
            const bool yes = answer;
            m_Listeners.push_back(button->OnClick.Subscribe([this, yes] { CallBack(yes); }));
        }
    }
}

void GameOverConfirmationBehaviour::OnDestroy() {
    m_Listeners.clear();
}

void GameOverConfirmationBehaviour::CallBack(bool yes) {
    // Without a callback, a click does nothing.
    if (m_CallBack) {
        // The callback may close this dialog.
        auto callback = m_CallBack;
        callback(yes);
    }
}

}  // namespace GameView
