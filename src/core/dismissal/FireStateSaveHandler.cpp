#include "core/dismissal/FireStateSaveHandler.h"

#include <optional>
#include <string>

#include "values/Assert.h"

namespace GameCore {

FireStateSaveHandler::FireStateSaveHandler(std::shared_ptr<FireState> state) : m_State(std::move(state)) {
    DebugUtils::Assert::IsNotNull(m_State);
}

void FireStateSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(SaveKey), GetState());
}

void FireStateSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    const auto state = container.GetValue<std::optional<FireSaveState>>(SaveKey);
    m_State->Reset(state ? state->Periods : 0);
}

void FireStateSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_State->Reset(0);
}

}  // namespace GameCore
