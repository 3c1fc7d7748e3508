#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "minigames/twocards/CardsModel.h"

namespace MiniGames::Cards {

// Tells the handlers of every two-cards game what happens; the step counts the cards opened since
// the last game started.
class CardsEventsDispatcher {
public:
    void AddHandler(std::shared_ptr<ICardsEventsHandler> handler);
    void RemoveHandler(const ICardsEventsHandler* handler);
    void OnGameStarted(std::string_view gameName);
    void OnCardOpened(std::string_view gameName, bool success);
    void OnGameFinished(std::string_view gameName, bool success);

private:
    std::vector<std::shared_ptr<ICardsEventsHandler>> m_Handlers;
    std::uint32_t m_Step = 0;
};

}  // namespace MiniGames::Cards
