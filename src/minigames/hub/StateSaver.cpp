/*
 * Loads the unlocked games into the shared State, turning older saves into today's names on the
 * way.
 */
#include "minigames/hub/StateSaver.h"

#include <algorithm>

#include "frame/save/RestartSettings.h"
#include "minigames/hub/GamesNames.h"

namespace MiniGames {

namespace {

// Adds without looking for duplicates; State keeps a set, so a repeated name does no harm.
void Append(std::vector<std::string>& names, std::initializer_list<std::string_view> added) {
    names.insert(names.end(), added.begin(), added.end());
}

// Removes the first occurrence; true when there was one.
bool RemoveFirst(std::vector<std::string>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        return false;
    }
    names.erase(it);
    return true;
}

}  // namespace

void SerializableState::UpdateWithOldFormat() {
    if (TwoCardsUnlocked) {
        Append(UnlockedGames, {GamesNames::TwoCardsStars, GamesNames::TwoCardsTickets});
    }
    if (GuessCardUnlocked) {
        Append(UnlockedGames,
               {GamesNames::GuessCardCoins, GamesNames::GuessCardTickets, GamesNames::GuessCardStars});
    }
    // An old name is replaced, not kept beside the new ones: a list of just GuessCardOld becomes
    // GuessCardCoins and GuessCardTickets.
    if (RemoveFirst(UnlockedGames, GamesNames::GuessCardOld)) {
        Append(UnlockedGames, {GamesNames::GuessCardCoins, GamesNames::GuessCardTickets});
    }
    if (RemoveFirst(UnlockedGames, GamesNames::TwoCardsOld)) {
        Append(UnlockedGames, {GamesNames::TwoCardsStars});
    }
}

void StateSaver::SetState(std::optional<SerializableState> state) {
    // Clearing first makes a load replace the current games instead of adding to them, and leaves
    // everything locked when there is no record.
    m_State->Reset();
    if (!state) {
        return;
    }
    // Must run before the loop, or old names would be unlocked as they stand.
    state->UpdateWithOldFormat();
    for (const std::string& name : state->UnlockedGames) {
        m_State->Unlock(name);
    }
}

void StateSaver::Restart(const SaveSystem::RestartSettings& settings) {
    if (!settings.HardMode) {
        m_State->Reset();
    }
}

}  // namespace MiniGames
