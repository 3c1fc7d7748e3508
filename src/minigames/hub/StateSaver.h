#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "minigames/hub/State.h"

namespace MiniGames {

struct SerializableState {
    // Flags of an old format, always written false.
    bool TwoCardsUnlocked = false;
    bool GuessCardUnlocked = false;
    std::vector<std::string> UnlockedGames;

    // Turns the old format's flags and names into today's names.
    void UpdateWithOldFormat();
};

SAVE_RECORD(SerializableState, TwoCardsUnlocked, GuessCardUnlocked, UnlockedGames)

// Keeps the unlocked games under "MiniGames". A hard-mode life keeps them; any other new life,
// a bankruptcy too, locks them all.
class StateSaver final : public SaveSystem::RecordHandler<StateSaver, SerializableState> {
public:
    static constexpr std::string_view SaveKey = "MiniGames";

    using Inject = di::Deps<State>;
    explicit StateSaver(di::Required<State> state) : m_State(std::move(state)) {}

    SerializableState GetState() const { return {false, false, m_State->GetAllUnlockedGames()}; }
    void SetState(std::optional<SerializableState> state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<State> m_State;
};

}  // namespace MiniGames
