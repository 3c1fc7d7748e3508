/*
 * Turns a round with exactly one bet into an analytics event named after the bet's currency; other
 * rounds yield no name and are dropped.
 */
#include "minigames/guesscard/GameResultReporter.h"

namespace GuessCardMiniGame {

std::optional<std::string_view> GameResultReporter::GetEventName(const GameResult& result) {
    if (result.Bets.size() != 1) {
        return std::nullopt;
    }
    switch (result.Bets.front().Type) {
        case CurrencyType::Coins:
            return "x2_money";
        case CurrencyType::Stars:
            return "x2_stars";
        case CurrencyType::Tickets:
            return "x2_tickets";
    }
    return std::nullopt;
}

void GameResultReporter::OnPlay(const GameResult& result) {
    const auto name = GetEventName(result);
    // The reporter is an optional dependency: without one, rounds go unreported.
    if (!name || !m_Reporter) {
        return;
    }
    m_Reporter->LogEvent(*name, {{"Result", result.IsWin}});
}

}  // namespace GuessCardMiniGame
