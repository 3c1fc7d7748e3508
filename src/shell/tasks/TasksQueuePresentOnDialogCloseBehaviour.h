/*
 * A component that lets the tasks queue go on after a dialog or an interstitial has left the
 * screen. It registers itself with the dialog dispatcher by plain pointer and with the
 * interstitials through a separately owned handler, and both paths end in Present. Init supplies
 * the collaborators, each of which may be absent.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IInterstitialHandlers.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/IDialogHandler.h"
#include "shell/tasks/TasksQueue.h"

namespace GameTasks {

// Reports its location when the last dialog has closed and when an interstitial has ended.
class TasksQueuePresentOnDialogCloseBehaviour
    : public engine::Behaviour,
      public GameView::IDialogHandler,
      public ProjectUtils::Injectable<TasksQueuePresentOnDialogCloseBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TasksQueue>, di::Optional<GameView::DialogEventsDispatcher>,
                            di::Optional<Ads::IInterstitialHandlers>>;
    // Has to unregister, as the dispatcher was given a plain pointer to this object.
    ~TasksQueuePresentOnDialogCloseBehaviour() override;

    void Init(di::Optional<TasksQueue> queue, di::Optional<GameView::DialogEventsDispatcher> dispatcher,
              di::Optional<Ads::IInterstitialHandlers> interstitials = nullptr);
    void SetLocation(std::string location) { m_Location = std::move(location); }

    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) override {}
    void OnClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The interstitials' list holds its handlers shared: this one forwards while the component lives.
    class InterstitialHandler;

    void Join();
    // Skips null sources, so the first Init can call it before anything is set.
    void Leave();
    void Present();

    std::shared_ptr<TasksQueue> m_Queue;
    std::shared_ptr<GameView::DialogEventsDispatcher> m_Dispatcher;
    std::shared_ptr<Ads::IInterstitialHandlers> m_Interstitials;
    std::shared_ptr<InterstitialHandler> m_InterstitialHandler;
    // Read at each report, so a new value counts from the next one.
    std::string m_Location;
};

}  // namespace GameTasks
