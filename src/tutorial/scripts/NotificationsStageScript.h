/*
 * Declares a stage that asks once for notification permission and leaves the answer to the dialog
 * it opens. IsReady() reads the item, authorization and request state, and GetSteps() changes that
 * request state, so a run also closes the condition that allowed it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// The first request for the notification permission, once the trigger item is held: it counts
// the request and opens the game's permission dialog. Later requests belong to the task queue.
class NotificationsStageScript final : public IScript {
public:
    // IsReady() tests the name given to the constructor, not this constant.
    static constexpr std::string_view TriggerItemName = "Marital1";
    // Looked up in the progress to choose between the two dialogs; it does not affect readiness.
    static constexpr std::string_view BankStageName = "Bank";

    NotificationsStageScript(std::shared_ptr<const PushNotifications::INotifications> notifications,
                             std::shared_ptr<GameView::DialogManager> dialogManager,
                             std::shared_ptr<PushNotifications::State> state,
                             std::shared_ptr<const TutorialProgress> progress,
                             std::shared_ptr<const CoreItemsInfo> itemsInfo, std::string triggerItemName,
                             std::shared_ptr<const platform::ILocalClock> localClock);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;
    std::string_view GetDialogName() const;

private:
    // Only the dialog manager and the state are held as non-const, being what the steps act on;
    // the rest is just read.
    std::shared_ptr<const PushNotifications::INotifications> m_Notifications;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<PushNotifications::State> m_State;
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<const CoreItemsInfo> m_ItemsInfo;
    std::string m_TriggerItemName;
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
};

}  // namespace Tutorial
