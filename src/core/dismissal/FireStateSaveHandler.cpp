/*
 * Puts a loaded or restarted count into the shared FireState.
 */
#include "core/dismissal/FireStateSaveHandler.h"

#include "core/dismissal/FireSaveState.h"
#include "values/Assert.h"

namespace GameCore {

FireStateSaveHandler::FireStateSaveHandler(std::shared_ptr<FireState> state) : m_State(std::move(state)) {
    DebugUtils::Assert::IsNotNull(m_State);
}

void FireStateSaveHandler::SetState(const std::optional<FireSaveState>& state) {
    // Without a record the count must still be overwritten, or the value from before the load
    // would stay.
    m_State->Reset(state ? state->Periods : 0);
}

void FireStateSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_State->Reset(0);
}

}  // namespace GameCore
