#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameView {

// Who the character of the current life is: the typed name and the chosen model. Empty before
// the first life.
struct CharacterState {
    std::string Name;
    std::string Model;

    void Assign(const CharacterState& other) { *this = other; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterState, Name, Model)

// Keeps the character under "Character". Every new life takes the name and model of its restart
// settings; a hard-mode start and a bankruptcy build those from this state, so they keep them.
class CharacterStateSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SearchKey = "Character";

    using Inject = di::Deps<CharacterState>;

    explicit CharacterStateSaveHandler(std::shared_ptr<CharacterState> state);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    // A missing or damaged record leaves both fields empty. The bound instance is updated in
    // place, so every holder sees the loaded values.
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CharacterState> m_State;
};

}  // namespace GameView
