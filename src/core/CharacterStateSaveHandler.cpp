/*
 * Writes loaded or restart values into the shared character state without replacing the object
 * itself. The pointer must not be null, as it is used without a check.
 */
#include "core/CharacterStateSaveHandler.h"

#include <memory>
#include <optional>

#include "core/CharacterState.h"

namespace GameView {

CharacterStateSaveHandler::CharacterStateSaveHandler(std::shared_ptr<CharacterState> state)
    : m_State(std::move(state)) {}

void CharacterStateSaveHandler::SetState(const std::optional<CharacterState>& state) {
    m_State->Assign(state.value_or(CharacterState{}));
}

void CharacterStateSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_State->Name = settings.CharacterName;
    m_State->Model = settings.CharacterModel;
}

}  // namespace GameView
