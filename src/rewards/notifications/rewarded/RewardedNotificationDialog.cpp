/*
 * Shows the bonus amount, grants it on a tap and closes the dialog after the coin animation. Build
 * assembles the panel and fills the behaviour's widget pointers, which OnEnable and Start then
 * use. A tap runs Activate, which pays through Activator at most once per due bonus and starts the
 * closing routine. Injected services may be missing, and each step that needs one is then skipped.
 */
#include "rewards/notifications/rewarded/RewardedNotificationDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace RewardedNotificationSystem {

void RewardedNotificationDialogBehaviour::OnEnable() {
    if (!Label) {
        return;
    }
    // The amount needs both services; without either one the label is blanked so that template
    // text does not show.
    if (!m_Activator || !m_RewardFormatter) {
        Label->SetText("");
        return;
    }
    Label->SetText(m_RewardFormatter->Print(m_Activator->GetReward()));
}

void RewardedNotificationDialogBehaviour::Start() {
    if (CollectButton) {
        // Tied to the lifetime of the game object, because the callback captures this.
        CollectButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { Activate(); });
    }
}

void RewardedNotificationDialogBehaviour::Activate() {
    // The first tap clears the due flag, so a second one skips the grant, the post and the launch.
    // Closing below is outside the check, so a tap with nothing due still closes the dialog.
    if (m_Activator && m_Activator->HasReward()) {
        m_Activator->Activate();
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
        if (m_AnimationLauncher) {
            m_AnimationLauncher->Launch(RewardSystem::AnimationName::Coins, RewardAnimationSource, 1.0f);
        }
    }
    // A second tap while the coins fly closes nothing more.
    if (!m_Closing.IsRunning()) {
        m_Closing = StartRoutine(WaitAndClose());
    }
}

engine::Routine RewardedNotificationDialogBehaviour::WaitAndClose() {
    // Checked once a frame. Without a launcher, or with nothing in flight, the loop is skipped and
    // the dialog closes straight away.
    while (m_AnimationLauncher && m_AnimationLauncher->IsAnimating()) {
        co_yield engine::NextFrame{};
    }
    if (Presenter) {
        Presenter->Close();
    }
}

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr engine::Vector2 PanelSize{340.0f, 300.0f};

void Build(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*Parts::AddTitle(root), "RewardedNotification/Title");
    ScreenKit::Translate(*Parts::AddMessage(root, 170.0f, 60.0f), "RewardedNotification/Message");
    auto* dialog = root.AddComponent<RewardedNotificationDialogBehaviour>();
    dialog->Presenter = presenter;
    // The width leaves a margin of 20 on each side: 340 - 40 = 300.
    dialog->Label = ScreenKit::AddLabel(root, "Reward", {20.0f, 140.0f, PanelSize.X - 40.0f, 60.0f},
                                        Parts::PanelText.WithSize(28));
    // The coins start from the label, so it has to be created before this line.
    dialog->RewardAnimationSource = &dialog->Label->GetGameObject().GetRectTransform();
    dialog->CollectButton = Parts::AddBottomButton(root, "Collect", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*Parts::AddCaption(dialog->CollectButton->GetGameObject(), 20),
                         "RewardedNotification/Collect");
}

}  // namespace

void RewardedNotificationTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &Build);
}

}  // namespace RewardedNotificationSystem
