#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/save/ISaveHandler.h"
#include "frame/save/SaveRecord.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GarbleDealer.h"

namespace GuessCardMiniGame {

class Controller;

struct SavedCard {
    std::int32_t Suit = 0;
    std::uint32_t Rank = 0;
};
SAVE_RECORD(SavedCard, Suit, Rank)

// One deck's untaken cards, top first, under the game's name.
struct State {
    std::vector<SavedCard> Cards;
};
SAVE_RECORD(State, Cards)

// Keeps the order of the three decks: a player who leaves after ten cards finds the same eleventh
// card on top. A hard-mode life keeps the decks; any other new life reshuffles them.
class StateSaver final : public SaveSystem::ISaveHandler {
public:
    explicit StateSaver(std::vector<std::shared_ptr<Deck>> decks) : m_Decks(std::move(decks)) {}

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;
    bool CanLoad(const SaveSystem::IReadValueContainer& container) const override;

    static State GetState(const Deck& deck);
    // A record that holds no playable card, or cards of no such deck, gives a fresh shuffle.
    static void SetState(Deck& deck, const State& state);

private:
    std::vector<std::shared_ptr<Deck>> m_Decks;
};

// After every load and new life: no round started, bets at their start, no run of wins.
class StateResetter final : public SaveSystem::IPostSaveHandler {
public:
    StateResetter(std::vector<std::shared_ptr<Controller>> controllers,
                  std::vector<std::shared_ptr<GarbleDealer>> dealers)
        : m_Controllers(std::move(controllers)), m_Dealers(std::move(dealers)) {}
    void OnLoaded() override { Reset(); }
    void OnRestarted() override { Reset(); }
    void Reset();

private:
    std::vector<std::shared_ptr<Controller>> m_Controllers;
    std::vector<std::shared_ptr<GarbleDealer>> m_Dealers;
};

}  // namespace GuessCardMiniGame
