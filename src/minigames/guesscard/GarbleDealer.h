#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigames/guesscard/Card.h"
#include "minigames/guesscard/Deck.h"

namespace GuessCardMiniGame {

class IDealer {
public:
    virtual ~IDealer() = default;
    virtual void Reset() = 0;
    virtual bool HasCards() const = 0;
    virtual Card TakeCard(Color betColor) = 0;
};

// Deals the top card as it lies, whatever colour was picked; no game plays against it.
class HonestDealer final : public IDealer {
public:
    explicit HonestDealer(std::shared_ptr<Deck> deck) : m_Deck(std::move(deck)) {}
    void Reset() override { m_Deck->Reset(); }
    bool HasCards() const override { return m_Deck->HasCards(); }
    Card TakeCard(Color betColor) override;

private:
    std::shared_ptr<Deck> m_Deck;
};

// The dealer every game plays against: the first wins of a run are fair, then a pick that would
// win loses while the deck still holds a card of the other colour. The tutorial may make one losing
// pick win. The run and the flag live in memory only.
class GarbleDealer final : public IDealer {
public:
    static constexpr std::uint32_t MaxSequentialWinsCount = 3;

    GarbleDealer(std::string gameName, std::shared_ptr<Deck> deck, std::uint32_t maxWinsCount);

    const std::string& GameName() const { return m_GameName; }
    // Clears the flag and reshuffles the whole deck; the run stays.
    void Reset() override;
    bool HasCards() const override { return m_Deck->HasCards(); }
    Card TakeCard(Color betColor) override;

    bool WillWin(Color betColor) const { return m_Deck->Top().GetColor() == betColor; }
    bool IsWinsCountOverLimit() const { return m_WinsCount >= m_MaxWinsCount; }
    std::uint32_t WinsCount() const { return m_WinsCount; }
    std::uint32_t MaxWinsCount() const { return m_MaxWinsCount; }
    bool WillWinInNextGame() const { return m_WinInNextGame; }
    void ResetWinsCount() { m_WinsCount = 0; }
    void WinInNextGame() { m_WinInNextGame = true; }

private:
    // Brings the first card of the colour to the top, when one is left.
    void Garble(Color color);
    void UpdateWinsCount(Color betColor);

    std::string m_GameName;
    std::shared_ptr<Deck> m_Deck;
    std::uint32_t m_MaxWinsCount;
    std::uint32_t m_WinsCount = 0;
    bool m_WinInNextGame = false;
};

}  // namespace GuessCardMiniGame
