/*
 * Keeps the view listed with its dispatcher just as long as it should refresh. Paths in subscribe
 * first and refresh second; paths out all end in Unsubscribe, which does nothing when not
 * subscribed, so they may overlap or repeat.
 */
#include "util/views/ObserverBehaviour.h"

#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {

ObserverBehaviour::~ObserverBehaviour() {
    // A component destroyed without its OnDisable (its tree torn down) must not stay listed.
    Unsubscribe();
}

void ObserverBehaviour::PauseUpdates() {
    if (m_PauseCounter++ == 0) {
        Unsubscribe();
    }
}

void ObserverBehaviour::ResumeUpdates() {
    // The count drops whatever the other conditions say, so a resume while disabled still counts
    // and the next OnEnable joins.
    if (m_PauseCounter-- == 1 && m_Started && IsActiveAndEnabled()) {
        Subscribe();
        UpdateView(true);
    }
}

void ObserverBehaviour::OnUpdate() {
    UpdateView(true);
}

void ObserverBehaviour::Start() {
    m_Started = true;
    if (IsActiveAndEnabled() && m_PauseCounter == 0) {
        Subscribe();
        UpdateView(false);
    }
}

void ObserverBehaviour::OnEnable() {
    // Enabling before the first Start is left to Start, which would otherwise refresh a second
    // time.
    if (m_Started && m_PauseCounter == 0) {
        Subscribe();
        UpdateView(false);
    }
}

void ObserverBehaviour::OnDisable() {
    Unsubscribe();
}

void ObserverBehaviour::OnDestroy() {
    Unsubscribe();
}

void ObserverBehaviour::Subscribe() {
    IUpdateDispatcher* dispatcher = Dispatcher();
    // Already listed there: adding again would list this view twice.
    if (dispatcher == nullptr || m_Subscribed == dispatcher) {
        return;
    }
    Unsubscribe();
    dispatcher->AddObserver(this, ObservePriority());
    m_Subscribed = dispatcher;
}

void ObserverBehaviour::Unsubscribe() {
    if (m_Subscribed != nullptr) {
        m_Subscribed->RemoveObserver(this);
        m_Subscribed = nullptr;
    }
}

}  // namespace ProjectUtils
