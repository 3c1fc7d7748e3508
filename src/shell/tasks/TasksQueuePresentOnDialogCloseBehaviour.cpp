/*
 * Passes the stored location to the tasks queue when a close call or the end of an interstitial
 * arrives and no task is running. Registration follows the enabled state: Join on enable, Leave on
 * disable, on a repeated Init and on destruction. Interstitials come in through a small shared
 * forwarder whose pointer back is cleared when the component dies.
 */
#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

namespace GameTasks {

class TasksQueuePresentOnDialogCloseBehaviour::InterstitialHandler final : public Ads::IInterstitialHandler {
public:
    explicit InterstitialHandler(TasksQueuePresentOnDialogCloseBehaviour& owner) : m_Owner(&owner) {}
    void OnStartInterstitial() override {}
    void OnFinishInterstitial() override {
        if (m_Owner) {
            m_Owner->Present();
        }
    }
    void Forget() { m_Owner = nullptr; }

private:
    TasksQueuePresentOnDialogCloseBehaviour* m_Owner;
};

TasksQueuePresentOnDialogCloseBehaviour::~TasksQueuePresentOnDialogCloseBehaviour() {
    Leave();
    if (m_InterstitialHandler) {
        m_InterstitialHandler->Forget();
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::Init(di::Optional<TasksQueue> queue,
                                                   di::Optional<GameView::DialogEventsDispatcher> dispatcher,
                                                   di::Optional<Ads::IInterstitialHandlers> interstitials) {
    // Must come before the members are replaced: Leave reaches the old sources only through them.
    Leave();
    m_Queue = std::move(queue);
    m_Dispatcher = std::move(dispatcher);
    m_Interstitials = std::move(interstitials);
    // An OnEnable that ran before injection found null sources and joined nothing, so an enabled
    // component joins here.
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::Join() {
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
    if (m_Interstitials) {
        // The forwarder is kept after Leave, so a later enable adds the same object again and
        // RemoveHandler gets the pointer that was added.
        if (!m_InterstitialHandler) {
            m_InterstitialHandler = std::make_shared<InterstitialHandler>(*this);
        }
        m_Interstitials->AddHandler(m_InterstitialHandler);
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::Leave() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
    if (m_Interstitials && m_InterstitialHandler) {
        m_Interstitials->RemoveHandler(m_InterstitialHandler);
    }
}

void TasksQueuePresentOnDialogCloseBehaviour::OnEnable() {
    Join();
}

void TasksQueuePresentOnDialogCloseBehaviour::OnDisable() {
    Leave();
}

void TasksQueuePresentOnDialogCloseBehaviour::OnClose() {
    Present();
}

void TasksQueuePresentOnDialogCloseBehaviour::Present() {
    // A close during a running task is dropped, not remembered.
    if (m_Queue && !m_Queue->IsRunning()) {
        m_Queue->StartNextTask(m_Location);
    }
}

}  // namespace GameTasks
