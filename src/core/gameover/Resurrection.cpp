/*
 * Passes the player's resurrection source through the handlers and then posts an update.
 */
#include "core/gameover/Resurrection.h"

#include <memory>
#include <vector>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {

Resurrection::Resurrection(std::vector<std::shared_ptr<IResurrectionHandler>> handlers,
                           std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Handlers(std::move(handlers)), m_UpdateDispatcher(std::move(updateDispatcher)) {}

void Resurrection::Resurrect(ResurrectionSource source) {
    for (const auto& handler : m_Handlers) {
        handler->OnResurrection(source);
    }
    // Posted once after the loop, even when there are no handlers or none of them changed
    // anything.
    m_UpdateDispatcher->Post();
}

}  // namespace GameCore
