/*
 * Hands the raw pointer of each handler to the dispatcher in list order, while the shared pointers
 * stay in the installer's own list.
 */
#include "frame/session/SessionHandlersInstaller.h"

namespace ProjectUtils {

SessionHandlersInstaller::SessionHandlersInstaller(std::shared_ptr<SessionDispatcher> dispatcher,
                                                   std::vector<std::shared_ptr<ISessionHandler>> handlers)
    : m_Handlers(std::move(handlers)) {
    for (const auto& handler : m_Handlers) {
        dispatcher->AddHandler(handler.get());
    }
}

}  // namespace ProjectUtils
