#pragma once

#include <memory>
#include <vector>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {

// Brings the character back: every bound resurrection handler in binding order, then one update
// so the screens show the restored values.
class Resurrection {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IResurrectionHandler>>, ProjectUtils::UpdateDispatcher>;

    Resurrection(std::vector<std::shared_ptr<IResurrectionHandler>> handlers,
                 std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    void Resurrect(ResurrectionSource source);

private:
    std::vector<std::shared_ptr<IResurrectionHandler>> m_Handlers;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameCore
