#pragma once

#include <memory>
#include <string_view>

#include "minigames/hub/GamesNames.h"
#include "minigames/hub/State.h"

namespace MiniGames {

// A rocket quest done opens the stars guess-card game. Nothing registers it with the quests'
// dispatcher, so that game opens by its job alone.
class MetaQuestUnlocker {
public:
    explicit MetaQuestUnlocker(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    void DidComplete(std::string_view, std::string_view) { m_State->Unlock(GamesNames::GuessCardStars); }
    void DidRebuild(std::string_view, std::string_view) {}
    void DidFinishCooldown(std::string_view, std::string_view) {}
    void DidFinishMeta() {}

private:
    std::shared_ptr<State> m_State;
};

}  // namespace MiniGames
