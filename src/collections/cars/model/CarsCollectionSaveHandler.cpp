/*
 * Loads a saved state over a wiped collection and decides at a new life whether the statuses
 * survive.
 */
#include "collections/cars/model/CarsCollectionSaveHandler.h"

#include <utility>

#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace GameCollection {

CarsCollectionSaveHandler::CarsCollectionSaveHandler(std::shared_ptr<CarsCollection> collection)
    : m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
}

void CarsCollectionSaveHandler::SetState(const std::optional<CarsCollectionState>& state) {
    // Reset comes first because a record lists only cars that are not Idle; a car it leaves out
    // would otherwise keep its old status.
    m_Collection->Reset();
    if (state) {
        state->Restore(*m_Collection);
    }
}

void CarsCollectionSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    if (!settings.HardMode || settings.Bankrupt) {
        m_Collection->Reset();
    }
}

}  // namespace GameCollection
