#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "frame/session/ISessionHandler.h"
#include "frame/session/SessionDispatcher.h"

namespace ProjectUtils {

// Registers every bound session handler with the dispatcher, in binding order: the pause save is
// bound first, so the game is saved before any other handler reacts to a pause. Bound single and
// non-lazy, so the list is complete when it is created; it keeps the handlers alive.
class SessionHandlersInstaller {
public:
    using Inject = di::Deps<SessionDispatcher, std::vector<std::shared_ptr<ISessionHandler>>>;

    SessionHandlersInstaller(std::shared_ptr<SessionDispatcher> dispatcher,
                             std::vector<std::shared_ptr<ISessionHandler>> handlers);

private:
    std::vector<std::shared_ptr<ISessionHandler>> m_Handlers;
};

}  // namespace ProjectUtils
