#pragma once

#include <algorithm>
#include <vector>

#include "store/activation/IActivationHandler.h"

namespace StoreItemsActivation {

// The handlers of a grant in the order they were added; screen components add themselves while
// enabled, so they come after the bound ones. Handlers are not owned.
class ActivationDispatcher {
public:
    void AddHandler(IActivationHandler* handler) {
        if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
            m_Handlers.push_back(handler);
        }
    }
    void RemoveHandler(IActivationHandler* handler) { std::erase(m_Handlers, handler); }
    void OnActivated(const StoreItems::Item& item) {
        // A handler may remove itself while it is told.
        const std::vector<IActivationHandler*> handlers = m_Handlers;
        for (IActivationHandler* handler : handlers) {
            if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
                handler->OnActivated(item);
            }
        }
    }

private:
    std::vector<IActivationHandler*> m_Handlers;
};

}  // namespace StoreItemsActivation
