#pragma once

#include <memory>
#include <vector>

#include "minigames/guesscard/GameResult.h"

namespace GuessCardMiniGame {

// Tells every handler of each round of the three games, in the order they were added.
class GameDispatcher {
public:
    void AddHandler(std::shared_ptr<IGameHandler> handler);
    void RemoveHandler(const std::shared_ptr<IGameHandler>& handler);
    void OnPlay(const GameResult& result);

private:
    std::vector<std::shared_ptr<IGameHandler>> m_Handlers;
};

}  // namespace GuessCardMiniGame
