/*
 * Runs a press of a rewarded-video button. Activate asks the screen's activation handler, then the
 * launch rule for a way, and lets the launcher or a dialog carry it out. Results known during the
 * press go through Complete, which calls the handler set at that moment. Videos and the choice
 * dialog finish later, so their callbacks carry a copy of the handler taken at the press and are
 * wrapped in Guarded.
 */
#include "shell/ads/RewardedVideoLaunchBehaviour.h"

#include <string>
#include <utility>

#include "shell/ads/IRewardedVideoPanel.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace Ads {

void RewardedVideoLaunchBehaviour::Init(di::Optional<IRewardedVideoLaunchDelegate> launchDelegate,
                                        di::Optional<IRewardedVideoLauncher> launcher,
                                        di::Optional<GameView::IPopUpHintManager> hints,
                                        di::Optional<GameView::DialogManager> dialogs) {
    m_Delegate = std::move(launchDelegate);
    m_Launcher = std::move(launcher);
    m_HintManager = std::move(hints);
    m_DialogManager = std::move(dialogs);
    // A missing hint or dialog manager does not hide the button; the uses below check for each.
    if (!IsAvailable()) {
        GetGameObject().SetActive(false);
    }
}

RewardedVideoLaunchBehaviour* RewardedVideoLaunchBehaviour::AddTo(engine::widgets::Button& button,
                                                                  RewardedVideoLocation location) {
    engine::GameObject& object = button.GetGameObject();
    // Added ahead of the launch so that its lookups find the component. The location goes into
    // m_Location, the fallback, so a request set later still wins.
    object.AddComponent<RewardedVideoComponent>()->m_Location = location;
    auto* launch = object.AddComponent<RewardedVideoLaunchBehaviour>();
    // The lambda holds a raw pointer to a component of this object, so the listener is tied to the
    // object's own lifetime.
    button.OnClick.AddListener(object.GetLifetime(), [launch] { launch->Activate(); });
    return launch;
}

void RewardedVideoLaunchBehaviour::Awake() {
    m_Component = GetComponent<RewardedVideoComponent>();
}

// Guarded callbacks hold a weak reference to this flag. Clearing it silences them from here on,
// even while the memory of this component still exists.
void RewardedVideoLaunchBehaviour::OnDestroy() {
    *m_Alive = false;
}

void RewardedVideoLaunchBehaviour::SetRewardedVideoRequest(RewardedVideoRequest request) {
    // Looked up afresh instead of through m_Component, so a request can be set before Awake. With
    // no component on the object the request is dropped.
    if (auto* component = GetComponent<RewardedVideoComponent>()) {
        component->SetRequest(std::move(request));
    }
}

void RewardedVideoLaunchBehaviour::Complete(bool result) const {
    if (m_CompletionHandler) {
        m_CompletionHandler(result);
    }
}

void RewardedVideoLaunchBehaviour::Activate() {
    if (!IsAvailable()) {
        return;
    }
    // With no handler set the launch goes on. A false answer ends the press before the rule is
    // asked, and the completion handler is not called.
    if (m_ActivationHandler && !m_ActivationHandler()) {
        return;
    }
    // m_Component is null until Awake has run, hence the second lookup.
    const auto* component = m_Component ? m_Component : GetComponent<RewardedVideoComponent>();
    const RewardedVideoRequest request =
        component ? component->GetRewardedVideoRequest() : RewardedVideoRequest{};
    switch (m_Delegate->GetLaunchWay(request)) {
        case RewardedVideoLaunchWay::RewardImmediately:
            m_Launcher->RewardImmediately(request);
            Complete(true);
            break;
        case RewardedVideoLaunchWay::Video:
            // AdVisible counts as not ready too: a press while an ad is showing gets the hint and
            // a false result.
            if (m_Launcher->GetVideoState(request) == RewardedVideoState::AdAvailable) {
                // The press's own handler hears the result, even if the screen set another meanwhile.
                m_Launcher->ShowVideo(request, Guarded([handler = m_CompletionHandler](bool result) {
                                          if (handler) {
                                              handler(result);
                                          }
                                      }));
            } else {
                ShowNotReadyHint();
            }
            break;
        case RewardedVideoLaunchWay::Tickets:
            // Holding exactly the price is enough: 3 tickets pay a price of 3, while 2 open the
            // purchase dialog. That press reports false at once, so tickets bought in the dialog
            // are spent by a later press.
            if (m_Launcher->GetTicketsCount() < m_Launcher->GetRequiredTicketsCount(request)) {
                engine::GameObject* dialog =
                    m_DialogManager ? m_DialogManager->Push(BuyTicketsDialog) : nullptr;
                if (dialog && m_DialogHandler) {
                    m_DialogHandler(*dialog);
                }
                Complete(false);
            } else {
                m_Launcher->UseTickets(request);
                Complete(true);
            }
            break;
        case RewardedVideoLaunchWay::UserChoice:
            OpenUserChoiceDialog(request);
            break;
        case RewardedVideoLaunchWay::Pass:
            if (m_Launcher->IsPassInCooldown(request)) {
                ShowNotReadyHint();
            } else {
                m_Launcher->UsePass(request);
                Complete(true);
            }
            break;
    }
}

void RewardedVideoLaunchBehaviour::OpenUserChoiceDialog(const RewardedVideoRequest& request) {
    engine::GameObject* dialog =
        m_DialogManager ? m_DialogManager->Push(m_Delegate->GetUserChoiceDialogName(request)) : nullptr;
    if (!dialog) {
        return;
    }
    // Gives the dialog's own component the same location and item as this button.
    if (auto* component = dialog->GetComponentInChildren<RewardedVideoComponent>(true)) {
        component->SetRequest(request);
    }
    if (auto* panel = dialog->GetComponentInChildren<IRewardedVideoPanel>(true)) {
        // The request is captured by value because the caller's copy is a local of Activate, gone
        // by the time the player chooses.
        panel->AddCompletionHandler(Guarded([this, request, handler = m_CompletionHandler](bool result) {
            // Closing first: the owning screen may open a dialog of its own on the result.
            if (m_Delegate->ShouldCloseUserChoiceDialog(request) && m_DialogManager) {
                m_DialogManager->Close();
            }
            if (handler) {
                handler(result);
            }
        }));
    }
    if (auto* presenter = dialog->GetComponentInChildren<GameView::DialogPresenterBehaviour>(true)) {
        presenter->AddCloseHandler(Guarded([handler = m_CompletionHandler] {
            if (handler) {
                handler(false);
            }
        }));
    }
    // Runs last, so the screen receives a dialog that already has its request and callbacks.
    if (m_DialogHandler) {
        m_DialogHandler(*dialog);
    }
}

void RewardedVideoLaunchBehaviour::ShowNotReadyHint() {
    if (m_HintManager) {
        m_HintManager->Show(std::string(NotReadyKey), &GetGameObject().GetRectTransform(),
                            GameView::PopUpHintLocation::Center, true);
    }
    // Outside the check above, so the screen hears false even when no hint can be shown.
    Complete(false);
}

}  // namespace Ads
