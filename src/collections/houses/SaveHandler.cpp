/*
 * Locks the houses again on a new life when its settings require it, through the same guard that
 * GetState reads and SetState resets.
 */
#include "collections/houses/SaveHandler.h"

#include <utility>

#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace GameCollection {

SaveHandler::SaveHandler(std::shared_ptr<CollectionGuard> guard) : m_Guard(std::move(guard)) {
    DebugUtils::Assert::IsNotNull(m_Guard);
}

void SaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    if (!settings.HardMode || settings.Bankrupt) {
        m_Guard->Reset(false);
    }
}

}  // namespace GameCollection
