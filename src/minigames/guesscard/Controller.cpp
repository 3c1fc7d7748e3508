/*
 * Runs guess-card rounds over a set of bets, balances and a dealer. StartGame opens a round, the
 * bets are then adjusted, and Select deals the card, settles, notifies and prepares the next
 * round. The started flag ties these together: without it no card can be selected.
 */
#include "minigames/guesscard/Controller.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace GuessCardMiniGame {

Controller::Controller(std::string gameName, std::shared_ptr<GameDispatcher> dispatcher,
                       std::vector<std::shared_ptr<IBalance>> balances,
                       std::vector<std::shared_ptr<IBet>> bets, std::shared_ptr<IDealer> dealer)
    : m_GameName(std::move(gameName)),
      m_Dispatcher(std::move(dispatcher)),
      m_Balances(std::move(balances)),
      m_Bets(std::move(bets)),
      m_Dealer(std::move(dealer)) {
    DebugUtils::Assert::IsFalse(m_GameName.empty());
    DebugUtils::Assert::IsTrue(m_Dispatcher && m_Dealer);
}

void Controller::Reset() {
    for (const auto& bet : m_Bets) {
        bet->Reset();
    }
    m_IsGameStarted = false;
}

void Controller::OnOpenGame() {
    for (const auto& bet : m_Bets) {
        // Opening the game snaps each stake to its scale as well as limiting it.
        bet->Update(true);
    }
}

void Controller::OnBalanceUpdated() {
    for (const auto& bet : m_Bets) {
        // A balance change only limits the stakes, so a stake chosen off the scale survives if
        // still affordable.
        bet->Update(false);
    }
}

void Controller::StartGame() {
    for (const auto& bet : m_Bets) {
        // Stakes go back to their start values, so choices made before this call are lost.
        bet->Reset();
    }
    m_IsGameStarted = true;
}

// One non-zero bet is enough; the others are left out of the result.
bool Controller::CouldSelectCard() const {
    return m_IsGameStarted &&
           std::any_of(m_Bets.begin(), m_Bets.end(), [](const auto& bet) { return bet->IsNotZero(); }) &&
           m_Dealer->HasCards();
}

std::vector<GameResult::Bet> Controller::GetResultBets(bool isWin) const {
    std::vector<GameResult::Bet> bets;
    for (const auto& bet : m_Bets) {
        if (bet->IsNotZero()) {
            // A lost bet carries no reward, which is how the balance adapters recognise a loss.
            bets.push_back({bet->Type(), bet->GetValue(),
                            isWin ? std::optional<Amount>(bet->GetReward()) : std::nullopt});
        }
    }
    return bets;
}

GameResult Controller::Select(Color color) {
    DebugUtils::Assert::IsTrue(CouldSelectCard());
    const Card card = m_Dealer->TakeCard(color);
    // The dealer is told the picked colour, but the card it returns decides the outcome.
    const bool isWin = card.GetColor() == color;
    // The bets are copied into the result now, because NextRound resets them.
    GameResult result{GetResultBets(isWin), card, color, isWin};
    // Cleared before settling, so code called from the balances or the dispatcher finds no round
    // open and cannot select again.
    m_IsGameStarted = false;
    Accept(result);
    m_Dispatcher->OnPlay(result);
    NextRound();
    return result;
}

void Controller::Accept(const GameResult& result) {
    for (const GameResult::Bet& bet : result.Bets) {
        const auto balance =
            std::find_if(m_Balances.begin(), m_Balances.end(),
                         [&bet](const auto& candidate) { return candidate->Type() == bet.Type; });
        // A bet whose currency has no balance here is skipped and changes nothing.
        if (balance != m_Balances.end()) {
            (*balance)->Update(bet.Value, bet.Reward);
        }
    }
}

void Controller::NextRound() {
    for (const auto& bet : m_Bets) {
        bet->Reset();
    }
    // Handlers saw the empty deck; the next round gets a fresh one.
    if (!m_Dealer->HasCards()) {
        m_Dealer->Reset();
    }
}

}  // namespace GuessCardMiniGame
