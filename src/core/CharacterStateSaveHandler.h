#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/CharacterState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameView {

// Keeps the character under "Character". Every new life takes the name and model of its restart
// settings; a hard-mode start and a bankruptcy build those from this state, so they keep them.
class CharacterStateSaveHandler final
    : public SaveSystem::RecordHandler<CharacterStateSaveHandler, CharacterState> {
public:
    static constexpr std::string_view SaveKey = "Character";
    // Every save has one; a life without it would go on nameless.
    static constexpr bool IsRequired = true;

    using Inject = di::Deps<CharacterState>;

    explicit CharacterStateSaveHandler(std::shared_ptr<CharacterState> state);

    CharacterState GetState() const { return *m_State; }
    // A missing or damaged record leaves both fields empty. The bound instance is updated in
    // place, so every holder sees the loaded values.
    void SetState(const std::optional<CharacterState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CharacterState> m_State;
};

}  // namespace GameView
