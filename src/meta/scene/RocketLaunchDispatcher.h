#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "meta/scene/IRocketLaunchHandler.h"

namespace Meta::UI {

// Passes the launch's notices on to every handler, in the order they were added.
class RocketLaunchDispatcher {
public:
    void AddHandler(std::shared_ptr<IRocketLaunchHandler> handler) {
        if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(std::move(handler));
        }
    }
    void OnLaunchFailed() const {
        for (const auto& handler : m_Handlers) {
            handler->OnLaunchFailed();
        }
    }
    void OnRocketLaunched() const {
        for (const auto& handler : m_Handlers) {
            handler->OnRocketLaunched();
        }
    }

private:
    std::vector<std::shared_ptr<IRocketLaunchHandler>> m_Handlers;
};

}  // namespace Meta::UI
