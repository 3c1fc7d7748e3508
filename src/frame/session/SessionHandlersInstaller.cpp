#include "frame/session/SessionHandlersInstaller.h"

#include <stdexcept>

namespace ProjectUtils {

SessionHandlersInstaller::SessionHandlersInstaller(std::shared_ptr<SessionDispatcher> dispatcher,
                                                   std::vector<std::shared_ptr<ISessionHandler>> handlers)
    : m_Handlers(std::move(handlers)) {
    if (!dispatcher) {
        throw std::invalid_argument("SessionHandlersInstaller: the session dispatcher is required");
    }
    for (const auto& handler : m_Handlers) {
        dispatcher->AddHandler(handler.get());
    }
}

}  // namespace ProjectUtils
