/*
 * Moves the character's name and model between one shared state object and the save containers. A
 * null state is refused at construction, so the other methods use the pointer unchecked.
 */
#include "core/CharacterState.h"

#include <stdexcept>

namespace GameView {

CharacterStateSaveHandler::CharacterStateSaveHandler(std::shared_ptr<CharacterState> state)
    : m_State(std::move(state)) {
    if (!m_State) {
        throw std::invalid_argument("CharacterStateSaveHandler: the character state is required");
    }
}

void CharacterStateSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    // A copy is moved into the container, which leaves the live state whole.
    CharacterState record;
    record.Assign(*m_State);
    container.SetValue(std::string(SearchKey), std::move(record));
}

void CharacterStateSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    m_State->Assign(container.GetValue<CharacterState>(SearchKey));
}

void CharacterStateSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_State->Name = settings.CharacterName;
    m_State->Model = settings.CharacterModel;
}

}  // namespace GameView
