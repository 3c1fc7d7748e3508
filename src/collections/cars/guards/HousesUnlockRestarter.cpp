/*
 * Closes the houses on a new life, except with HardMode set and Bankrupt clear; with both set, the
 * second operand closes them.
 */
#include "collections/cars/guards/HousesUnlockRestarter.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

HousesUnlockRestarter::HousesUnlockRestarter(std::shared_ptr<CollectionGuard> guard)
    : m_Guard(std::move(guard)) {
    DebugUtils::Assert::IsNotNull(m_Guard);
}

void HousesUnlockRestarter::Restart(const SaveSystem::RestartSettings& settings) {
    if (!settings.HardMode || settings.Bankrupt) {
        m_Guard->Reset(false);
    }
}

}  // namespace GameCollection
