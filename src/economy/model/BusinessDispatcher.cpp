/*
 * Passes each business event to the registered handlers. The event methods wrap their arguments in
 * a call that Deliver makes on every handler in turn before it returns.
 */
#include "economy/model/BusinessDispatcher.h"

#include <algorithm>
#include <utility>

namespace BusinessSystem {

void BusinessDispatcher::AddHandler(std::shared_ptr<IBusinessHandler> handler) {
    // Null is refused here, which lets Deliver dereference without a check.
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

void BusinessDispatcher::RemoveHandler(const std::shared_ptr<IBusinessHandler>& handler) {
    // A handler that is not in the list leaves it unchanged.
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

void BusinessDispatcher::Deliver(const std::function<void(IBusinessHandler&)>& call) {
    // A copy: the screens' field adds and removes itself while events go out.
    const std::vector<std::shared_ptr<IBusinessHandler>> handlers = m_Handlers;
    // The copied pointers also keep a handler alive until the round ends, even if an earlier one
    // removed it.
    for (const auto& handler : handlers) {
        call(*handler);
    }
}

void BusinessDispatcher::OnBusinessBought(const std::string& name) {
    // Capturing by reference is enough, since Deliver does not keep the call.
    Deliver([&](IBusinessHandler& handler) { handler.OnBusinessBought(name); });
}

void BusinessDispatcher::OnBusinessUpgraded(const std::string& name, std::uint32_t level, bool isFree) {
    Deliver([&](IBusinessHandler& handler) { handler.OnBusinessUpgraded(name, level, isFree); });
}

void BusinessDispatcher::OnManagerBought(const std::string& name) {
    Deliver([&](IBusinessHandler& handler) { handler.OnManagerBought(name); });
}

void BusinessDispatcher::OnMegaManagerBought(const std::string& name) {
    Deliver([&](IBusinessHandler& handler) { handler.OnMegaManagerBought(name); });
}

void BusinessDispatcher::OnAutoCollectBought() {
    Deliver([](IBusinessHandler& handler) { handler.OnAutoCollectBought(); });
}

}  // namespace BusinessSystem
