/*
 * Turns each deck's remaining cards into a record and back, and clears the table when a life is
 * loaded or started. Save and Load walk the same list of decks and use each deck's game name as
 * the record key, so the two agree as long as the names are distinct and unchanged. SetState puts
 * a record into a deck and falls back to a fresh shuffle.
 */
#include "minigames/guesscard/StateSaver.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "frame/save/RestartSettings.h"
#include "minigames/guesscard/Controller.h"

namespace GuessCardMiniGame {

State StateSaver::GetState(const Deck& deck) {
    State state;
    for (const Card& card : deck.GetCards()) {
        state.Cards.push_back({static_cast<std::int32_t>(card.CardSuit), card.Rank});
    }
    return state;
}

void StateSaver::SetState(Deck& deck, const State& state) {
    std::vector<Card> cards;
    cards.reserve(state.Cards.size());
    for (const SavedCard& card : state.Cards) {
        cards.push_back({static_cast<Suit>(card.Suit), card.Rank});
    }
    // An empty list would leave the deck with nothing to deal, in hard mode for ever.
    if (cards.empty() || !deck.Reset(cards)) {
        // Only refused cards are worth a warning; an empty record is reshuffled silently.
        if (!cards.empty()) {
            engine::Log::Warning(fmt::format(
                "The saved deck of {} is not a part of its cards; it is shuffled afresh", deck.GameName()));
        }
        deck.Reset();
    }
}

void StateSaver::Save(SaveSystem::IWriteValueContainer& container) {
    for (const auto& deck : m_Decks) {
        container.SetValue(deck->GameName(), GetState(*deck));
    }
}

void StateSaver::Load(const SaveSystem::IReadValueContainer& container) {
    for (const auto& deck : m_Decks) {
        SetState(*deck, container.GetValue<State>(deck->GameName()));
    }
}

bool StateSaver::CanLoad(const SaveSystem::IReadValueContainer& container) const {
    // One unreadable deck refuses the whole container, because Load reads all the decks without
    // checking again.
    for (const auto& deck : m_Decks) {
        if (!container.CanRead<State>(deck->GameName())) {
            return false;
        }
    }
    return true;
}

void StateSaver::Restart(const SaveSystem::RestartSettings& settings) {
    // Returning early leaves the decks' order as it stands, so hard mode carries on with the same
    // cards.
    if (settings.HardMode) {
        return;
    }
    for (const auto& deck : m_Decks) {
        deck->Reset();
    }
}

void StateResetter::Reset() {
    for (const auto& controller : m_Controllers) {
        controller->Reset();
    }
    for (const auto& dealer : m_Dealers) {
        dealer->ResetWinsCount();
    }
}

}  // namespace GuessCardMiniGame
