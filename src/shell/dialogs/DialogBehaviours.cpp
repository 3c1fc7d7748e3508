/*
 * Connects dialog panels and template buttons to the presenter and manager, and builds the objects
 * a dialog layer or panel needs. Both injected services are optional, so without them the calls to
 * them are skipped. The closing helpers of a panel all end in DialogPresenterBehaviour::Close,
 * directly or after a wait.
 */
#include "shell/dialogs/DialogBehaviours.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "util/ui/kit/Placement.h"

namespace GameView {

void DialogPresenterBehaviour::Close() {
    // Listeners run first, while the presenter has not yet been asked to close the panel, and they
    // run even without a presenter.
    m_OnClose.Invoke();
    if (m_Presenter) {
        m_Presenter->Close();
    }
}

void DialogPresenterBehaviour::WaitAndClose(float duration) {
    // Pointers are cut off before the wait starts, so a second press cannot reach the panel's
    // buttons during it. A panel without a canvas group still closes.
    if (auto* group = GetComponent<engine::widgets::CanvasGroup>()) {
        group->SetBlocksRaycasts(false);
    }
    StartRoutine(WaitAndCloseRoutine(duration));
}

engine::Routine DialogPresenterBehaviour::WaitAndCloseRoutine(float duration) {
    co_yield engine::WaitForSeconds{duration};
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
    // A false result leaves the panel open and still taking pointers.
    if (result) {
        WaitAndClose(duration);
    }
}

void DialogPresenterBehaviour::AddCloseHandler(std::function<void()> action) {
    m_OnClose.AddListener(std::move(action));
}

void DialogManagerBehaviour::Open(std::string_view name) {
    if (m_Manager) {
        m_Manager->Open(name);
    }
}

void DialogManagerBehaviour::Push(std::string_view name) {
    if (m_Manager) {
        m_Manager->Push(name);
    }
}

void DialogManagerBehaviour::Close() {
    if (m_Manager) {
        m_Manager->Close();
    }
}

using ScreenKit::Stretch;

PopUpBehaviour* BuildDialogLayer(engine::GameObject& root) {
    Stretch(root);
    engine::GameObject* backgroundObject = root.CreateChild("Background");
    Stretch(*backgroundObject);
    auto* background = backgroundObject->AddComponent<engine::widgets::Image>();
    background->SetColour(engine::Rgba{0, 0, 0, 0});
    // The background starts disabled and fully transparent; the fade component gets it as its
    // target, with BackgroundOpacity as its opacity.
    background->SetEnabled(false);
    auto* fade = backgroundObject->AddComponent<DialogLayerBackgroundAnimationBehaviour>();
    fade->SetTarget(background);
    fade->SetOpacity(DialogLayer::BackgroundOpacity);

    // Transparent, over everything on the layer, active only while a dialog moves.
    engine::GameObject* blocker = root.CreateChild("InputBlocker");
    Stretch(*blocker);
    // The image has no visible colour; it is there to catch pointers.
    blocker->AddComponent<engine::widgets::Image>()->SetColour(engine::Rgba{0, 0, 0, 0});
    blocker->SetActive(false);

    auto* popUp = root.AddComponent<PopUpBehaviour>();
    popUp->SetBackground(background);
    popUp->SetInputBlocker(blocker);
    return popUp;
}

DialogPresenterBehaviour* BuildDialogPanel(engine::GameObject& root) {
    // This is the group WaitAndClose looks up to switch off raycasts.
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<DialogPanelAnimationBehaviour>();
    return root.AddComponent<DialogPresenterBehaviour>();
}

}  // namespace GameView
