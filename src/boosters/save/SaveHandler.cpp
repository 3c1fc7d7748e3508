/*
 * On a restart, goes through the manager's active booster names and deactivates each one not
 * reported as incombustible.
 */
#include "boosters/save/SaveHandler.h"

#include <string>

namespace GameBoosters {

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    for (const std::string& name : m_Boosters->GetAllActiveBoosters()) {
        if (!m_Boosters->IsIncombustible(name)) {
            m_Boosters->Deactivate(name);
        }
    }
}

}  // namespace GameBoosters
