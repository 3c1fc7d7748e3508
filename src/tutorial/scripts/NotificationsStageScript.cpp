/*
 * Makes the first request for notification permission as a one-step stage. Readiness depends on
 * the trigger item, the current authorization and the shared request count; the step itself raises
 * that count, opens one of two dialogs and ends without waiting for an answer.
 */
#include "tutorial/scripts/NotificationsStageScript.h"

#include <utility>

#include "rewards/notifications/Authorization.h"
#include "rewards/notifications/AuthorizeDialog.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

NotificationsStageScript::NotificationsStageScript(
    std::shared_ptr<const PushNotifications::INotifications> notifications,
    std::shared_ptr<GameView::DialogManager> dialogManager, std::shared_ptr<PushNotifications::State> state,
    std::shared_ptr<const TutorialProgress> progress, std::shared_ptr<const CoreItemsInfo> itemsInfo,
    std::string triggerItemName, std::shared_ptr<const platform::ILocalClock> localClock)
    : m_Notifications(std::move(notifications)),
      m_DialogManager(std::move(dialogManager)),
      m_State(std::move(state)),
      m_Progress(std::move(progress)),
      m_ItemsInfo(std::move(itemsInfo)),
      m_TriggerItemName(std::move(triggerItemName)),
      m_LocalClock(std::move(localClock)) {
    DebugUtils::Assert::IsNotNull(m_Notifications);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_State);
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
    DebugUtils::Assert::IsFalse(m_TriggerItemName.empty());
    DebugUtils::Assert::IsNotNull(m_LocalClock);
}

// All three must hold. A count of 1, whoever made that request, is enough to keep the stage from
// starting.
bool NotificationsStageScript::IsReady() {
    return m_ItemsInfo->IsActive(m_TriggerItemName) && !m_Notifications->IsAuthorized() &&
           m_State->RequestsCount == 0;
}

// Progress is read at the time of the call, so passing the bank's stage switches the dialog from
// then on.
std::string_view NotificationsStageScript::GetDialogName() const {
    return m_Progress->IsPassed(BankStageName) ? PushNotifications::NotificationsTemplates::BankDialogName
                                               : PushNotifications::AuthorizationRequestPresenter::DialogName;
}

engine::Routine NotificationsStageScript::GetSteps(TutorialLayer& layer) {
    // Recorded before the dialog opens, so the request counts whatever the player answers.
    m_State->ReportRequest(m_LocalClock->UnixSeconds());
    m_DialogManager->Open(GetDialogName());
    // The stage ends with the game's dialog still open; the dialog answers on its own.
    layer.ReportStageFinished();
    // With no co_yield in the body, this is what makes the function a coroutine.
    co_return;
}

}  // namespace Tutorial
