#include "core/catalogue/jobs/JobBalanceDispatcher.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/catalogue/jobs/IJobBalanceHandler.h"

namespace CoreItems {

JobBalanceDispatcher::JobBalanceDispatcher(std::vector<std::shared_ptr<IJobBalanceHandler>> handlers)
    : m_Bound(std::move(handlers)) {
    for (const auto& handler : m_Bound) {
        AddHandler(handler.get());
    }
}

void JobBalanceDispatcher::AddHandler(IJobBalanceHandler* handler) {
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(handler);
    }
}

void JobBalanceDispatcher::RemoveHandler(IJobBalanceHandler* handler) {
    std::erase(m_Handlers, handler);
}

void JobBalanceDispatcher::OnBalanceChanged() {
    const std::vector<IJobBalanceHandler*> handlers = m_Handlers;
    for (IJobBalanceHandler* handler : handlers) {
        if (std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end()) {
            handler->OnBalanceChanged();
        }
    }
}

}  // namespace CoreItems
