/*
 * Passes each event of the time machine on to a list of shared handlers, one after another, before
 * returning to the caller.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "meta/timemachine/ITimeMachineHandler.h"

namespace TimeMachineSystem {

// Tells the handlers in the order added; each is added once.
class TimeMachineDispatcher {
public:
    // Null is ignored, and so is a handler already in the list. Pointers are compared, so two
    // objects of one type both stay.
    void AddHandler(std::shared_ptr<ITimeMachineHandler> handler) {
        if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(std::move(handler));
        }
    }
    void RemoveHandler(const std::shared_ptr<ITimeMachineHandler>& handler) {
        m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
    }

    void OnPerformed() const { Call(&ITimeMachineHandler::OnPerformed); }
    void OnActivated() const { Call(&ITimeMachineHandler::OnActivated); }
    void OnFinished() const { Call(&ITimeMachineHandler::OnFinished); }

private:
    void Call(void (ITimeMachineHandler::*event)()) const {
        // The copy lets a handler add or remove handlers during the call. A removed one stays
        // alive and is still called in this round; an added one waits for the next event.
        const auto handlers = m_Handlers;
        for (const auto& handler : handlers) {
            (handler.get()->*event)();
        }
    }

    std::vector<std::shared_ptr<ITimeMachineHandler>> m_Handlers;
};

}  // namespace TimeMachineSystem
