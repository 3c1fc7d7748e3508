/*
 * Fans each tutorial event out to the registered handlers through Each. Bound handlers are held by
 * shared pointer and also entered in the raw list that Each walks; handlers added later are held
 * by raw pointer only, so their owners must keep them alive while registered.
 */
#include "tutorial/stages/TutorialEventsDispatcher.h"

#include <algorithm>
#include <utility>

namespace Tutorial {

TutorialEventsDispatcher::TutorialEventsDispatcher(std::vector<std::shared_ptr<ITutorialHandler>> bound)
    : m_Bound(std::move(bound)) {
    for (const auto& handler : m_Bound) {
        // Going through AddHandler drops null and repeated entries, so a handler bound twice still
        // gets each event once.
        AddHandler(handler.get());
    }
}

void TutorialEventsDispatcher::AddHandler(ITutorialHandler* handler) {
    if (handler != nullptr && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(handler);
    }
}

void TutorialEventsDispatcher::RemoveHandler(ITutorialHandler* handler) {
    // Removing a handler that is not in the list does nothing.
    std::erase(m_Handlers, handler);
}

template <class F>
void TutorialEventsDispatcher::Each(F&& call) {
    // A copy: a handler that goes away during the call is not reached by a dangling iterator.
    const std::vector<ITutorialHandler*> handlers = m_Handlers;
    for (ITutorialHandler* handler : handlers) {
        call(*handler);
    }
}

void TutorialEventsDispatcher::OnStageStarted(std::string_view stage) {
    Each([&](ITutorialHandler& h) { h.OnStageStarted(stage); });
}

void TutorialEventsDispatcher::OnStepFinished(std::string_view stage, std::string_view step) {
    Each([&](ITutorialHandler& h) { h.OnStepFinished(stage, step); });
}

void TutorialEventsDispatcher::OnStageMarkedFinished(std::string_view stage) {
    Each([&](ITutorialHandler& h) { h.OnStageMarkedFinished(stage); });
}

void TutorialEventsDispatcher::OnStageFinished() {
    Each([](ITutorialHandler& h) { h.OnStageFinished(); });
}

}  // namespace Tutorial
