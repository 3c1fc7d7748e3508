#pragma once

#include <string>

#include "frame/save/SaveRecord.h"

namespace GameView {

// Who the character of the current life is: the typed name and the chosen model. Empty before
// the first life.
struct CharacterState {
    std::string Name;
    std::string Model;

    void Assign(const CharacterState& other) { *this = other; }
};

// In the order saves have always had them.
SAVE_RECORD(CharacterState, Model, Name)

}  // namespace GameView

// Saves have always held both; a record without one is damaged.
template <>
struct SaveSystem::MemberReader<&GameView::CharacterState::Model> : SaveSystem::Required {};
template <>
struct SaveSystem::MemberReader<&GameView::CharacterState::Name> : SaveSystem::Required {};
