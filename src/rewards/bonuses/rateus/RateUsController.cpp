/*
 * Moves the dialog between its four panels in answer to button clicks, with at most one panel
 * active at a time. The rate button reads the score from the star row and picks the next panel;
 * leaving hides every panel and closes the presenter.
 */
#include "rewards/bonuses/rateus/RateUsController.h"

namespace DialogPanel::RateUs {

void RateUsController::Start() {
    ShowOnly(RateUs1);
    for (engine::widgets::Button* button : TransitionToRateUs2Dialog) {
        // The callback captures this, so it is tied to the object's lifetime.
        button->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { ShowOnly(RateUs2); });
    }
    for (engine::widgets::Button* button : ExitRateUs) {
        button->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { Exit(); });
    }
    if (RateUsButton) {
        RateUsButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { RateUsNow(); });
    }
    if (CommentButton) {
        CommentButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { OpenLeaveComment(); });
    }
}

void RateUsController::RateUsNow() {
    const int rate = Stars ? Stars->GetRate() : 0;
    if (rate <= 0) {
        // Reachable only once a star is tapped; nothing to rate yet.
        return;
    }
    // A score of 3 shows the fourth panel; 4 goes on to the store.
    if (rate <= 3) {
        ShowOnly(RateUs4);
        return;
    }
    OpenStoreRateUs();
    ShowOnly(RateUs3);
}

void RateUsController::OpenStoreRateUs() {
    if (m_StoreManager) {
        m_StoreManager->OpenStore();
    }
}

void RateUsController::Exit() {
    ShowOnly(nullptr);
    if (Presenter) {
        Presenter->Close();
    }
}

void RateUsController::ShowOnly(engine::GameObject* panel) {
    // Unset panels are skipped. A null argument matches none of the rest, so Exit hides them all.
    for (engine::GameObject* each : {RateUs1, RateUs2, RateUs3, RateUs4}) {
        if (each) {
            each->SetActive(each == panel);
        }
    }
}

}  // namespace DialogPanel::RateUs
