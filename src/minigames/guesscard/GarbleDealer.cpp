/*
 * Deals cards from a shared deck, either as they lie or after moving a chosen colour to the top.
 */
#include "minigames/guesscard/GarbleDealer.h"

#include <utility>

#include "values/Assert.h"

namespace GuessCardMiniGame {

GarbleDealer::GarbleDealer(std::string gameName, std::shared_ptr<Deck> deck, std::uint32_t maxWinsCount)
    : m_GameName(std::move(gameName)), m_Deck(std::move(deck)), m_MaxWinsCount(maxWinsCount) {
    DebugUtils::Assert::IsFalse(m_GameName.empty());
    DebugUtils::Assert::IsTrue(m_Deck != nullptr);
}

Card HonestDealer::TakeCard(Color) {
    DebugUtils::Assert::IsTrue(HasCards());
    const Card card = m_Deck->Top();
    m_Deck->TakeCard();
    return card;
}

void GarbleDealer::Reset() {
    m_WinInNextGame = false;
    m_Deck->Reset();
}

void GarbleDealer::Garble(Color color) {
    if (m_Deck->GetCardsCount(color) > 0) {
        m_Deck->SwapTopCardWithFirstOfColor(color);
    }
}

void GarbleDealer::UpdateWinsCount(Color betColor) {
    m_WinsCount = WillWin(betColor) ? m_WinsCount + 1 : 0;
}

Card GarbleDealer::TakeCard(Color betColor) {
    DebugUtils::Assert::IsTrue(HasCards());
    // The flag is spent only on a pick that would lose; one that already wins leaves it set.
    if (m_WinInNextGame && !WillWin(betColor)) {
        m_WinInNextGame = false;
        Garble(betColor);
    } else if (IsWinsCountOverLimit() && WillWin(betColor)) {
        // With a limit of 3, the fourth winning pick in a row comes here. If no other colour is
        // left, it still wins.
        Garble(GetAnotherColor(betColor));
    }
    // Must run before the card is taken, because WillWin reads the top card.
    UpdateWinsCount(betColor);
    const Card card = m_Deck->Top();
    m_Deck->TakeCard();
    return card;
}

}  // namespace GuessCardMiniGame
