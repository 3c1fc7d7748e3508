/*
 * Moves cards between a pack and a table, and decides which card a tap turns over. A round is a
 * shuffle, a deal that hands the view SelectCard as its tap callback, one pick, and HideCardFaces,
 * which puts the table back into the pack. The outcome goes out through WillOpenCard before the
 * card turns and DidOpenCard after it. Without a view the same steps run with no animation to wait
 * for.
 */
#include "minigames/twocards/CardDealer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace MiniGames::Cards {

CardDealer::CardDealer(std::vector<CardInfo> pack, ICardDealerView* view,
                       std::shared_ptr<ProjectUtils::IRandom> random)
    : m_Pack(std::move(pack)), m_TotalCardsCount(m_Pack.size()), m_View(view), m_Random(std::move(random)) {}

void CardDealer::ShufflePack() {
    for (auto n = static_cast<int>(m_Pack.size()); n >= 2; --n) {
        // The upper bound has to be exclusive: with n = 2, k is 0 or 1, and a k of 2 would index
        // past the pack. Drawing n - 1 leaves that card in its place.
        const int k = m_Random->Range(0, n);
        std::swap(m_Pack[static_cast<std::size_t>(k)], m_Pack[static_cast<std::size_t>(n - 1)]);
    }
}

void CardDealer::PutCardsOnTable(std::int32_t count, bool showCheatTooltip) {
    if (count < 0) {
        throw std::out_of_range("Count of cards can't be less 0!");
    }
    const auto dealt = std::min(m_Pack.size(), static_cast<std::size_t>(count));
    // The old table is overwritten, so its cards must be back in the pack by now, through
    // HideCardFaces, or they drop out of the game.
    m_Table.assign(m_Pack.begin(), m_Pack.begin() + static_cast<std::ptrdiff_t>(dealt));
    m_Pack.erase(m_Pack.begin(), m_Pack.begin() + static_cast<std::ptrdiff_t>(dealt));
    m_Picked = false;
    if (m_View) {
        m_View->PutCards(
            m_Table, [this](std::int32_t number) { SelectCard(number); }, showCheatTooltip);
    }
}

void CardDealer::HideCardFaces(std::function<void()> callback) {
    // The cards return before the view has hidden them, so the callback can shuffle and deal from
    // a full pack.
    m_Pack.insert(m_Pack.end(), m_Table.begin(), m_Table.end());
    m_Table.clear();
    if (m_View && m_View->HasCards()) {
        m_View->HideCardFaces(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void CardDealer::SelectCard(std::int32_t cardNumber) {
    if (m_Picked) {
        return;
    }
    const auto byNumber = [](std::int32_t number) {
        return [number](const CardInfo& card) { return card.CardNumber == number; };
    };
    auto picked = std::find_if(m_Table.begin(), m_Table.end(), byNumber(cardNumber));
    // An unknown number leaves m_Picked unset, so the next tap still counts.
    if (picked == m_Table.end()) {
        return;
    }
    m_Picked = true;
    if (GuaranteeWin && picked->Type.Action == CardAction::Lose) {
        const auto tableCount = static_cast<std::int32_t>(m_Table.size());
        // With one winning and one losing card on the table, a tap on losing card 1 gives (1 + 1)
        // % 2 = 0, the winning one.
        if (m_Pack.empty() && m_Table.size() == m_TotalCardsCount) {
            // The pack lies whole on the table, so a card's number stands for its place.
            const std::int32_t other = (cardNumber + 1) % tableCount;
            if (m_View) {
                m_View->SwapCards(cardNumber, other);
            }
            picked = std::find_if(m_Table.begin(), m_Table.end(), byNumber(other));
        } else {
            const auto winning = std::find_if(m_Table.begin(), m_Table.end(), [](const CardInfo& card) {
                return card.Type.Action == CardAction::Win;
            });
            // When the winning cards are all still in the pack, the losing pick stands.
            if (winning != m_Table.end()) {
                if (m_View) {
                    // Places in m_Table, not card numbers: two cards dealt from a pack of four may
                    // carry the numbers 1 and 3.
                    m_View->SwapCards(static_cast<std::int32_t>(picked - m_Table.begin()),
                                      static_cast<std::int32_t>(winning - m_Table.begin()));
                }
                picked = winning;
            }
        }
    }
    // A copy, since a callback that changes m_Table would invalidate the iterator.
    const CardInfo card = *picked;
    if (WillOpenCard) {
        WillOpenCard(card.Type.Action);
    }
    if (m_View) {
        m_View->PickCard(card.CardNumber, card.Type.Action == CardAction::Win,
                         [this, action = card.Type.Action] {
                             // Checked when the turn ends, because the callback may have been
                             // cleared while the card was turning.
                             if (DidOpenCard) {
                                 DidOpenCard(action);
                             }
                         });
        m_View->RotateAllCards();
    } else if (DidOpenCard) {
        DidOpenCard(card.Type.Action);
    }
}

void CardDealer::AllowClicksOnCards(bool value) {
    if (m_View) {
        m_View->AllowClicksOnCards(value);
    }
}

void CardDealer::ActivatePulseAnimation(bool isActive) {
    if (m_View) {
        m_View->ActivatePulseAnimation(isActive);
    }
}

void CardDealer::RemoveAllCardsInUI() {
    // Called for the model's sake: it brings the table's cards back into the pack before the view
    // drops them.
    HideCardFaces(nullptr);
    if (m_View) {
        m_View->RemoveCards();
        m_View->RemovePanels();
    }
}

}  // namespace MiniGames::Cards
