/*
 * Runs a game as a chain of callbacks. Start deals the cards and StartNewGame opens them to taps;
 * the dealer then reports the pick to OnCardAction, which ends the game or, after a delay, goes on
 * to StartNextLevel. Progress lives in the shared CardsData, so Finish can close the game and a
 * later Start picks it up at the same level. Delayed steps hold the game weakly and do nothing
 * once it is gone.
 */
#include "minigames/twocards/CardsGame.h"

#include <utility>

namespace MiniGames::Cards {

std::vector<CardInfo> CardsGame::CreatePack(const std::vector<PackCard>& packCards) {
    std::vector<CardInfo> pack;
    for (const PackCard& packCard : packCards) {
        for (std::int32_t i = 0; i < packCard.CountInPack; ++i) {
            // The size before the push is the number, so numbers run on across the kinds: counts
            // of 1 and 3 give 0, then 1 to 3.
            pack.push_back({static_cast<std::int32_t>(pack.size()), packCard.Type});
        }
    }
    return pack;
}

CardsGame::CardsGame(Parts parts) : m_Parts(std::move(parts)) {
    m_Dealer =
        std::make_unique<CardDealer>(CreatePack(m_Parts.PackCards), m_Parts.DealerView, m_Parts.Random);
}

std::shared_ptr<CardsGame> CardsGame::Create(Parts parts) {
    // The constructor is private, out of reach of make_shared. Init is a separate step because
    // weak_from_this is empty until a shared_ptr owns the game.
    auto game = std::shared_ptr<CardsGame>(new CardsGame(std::move(parts)));
    game->Init();
    return game;
}

void CardsGame::Init() {
    if (auto* view = m_Parts.GameView) {
        view->SetButtonAction([weak = weak_from_this()] {
            if (const auto game = weak.lock()) {
                game->StartNewGame();
            }
        });
        view->SetMaxLevel(m_Parts.Rules.RoundsToWin);
    }
}

void CardsGame::Start(bool showCheatTooltip) {
    if (m_IsGameStarted) {
        return;
    }
    m_IsGameStarted = true;
    m_FirstStart = true;
    m_CardsOpened = false;
    m_ShowCheatTooltip = showCheatTooltip;
    m_Dealer->WillOpenCard = [this](CardAction action) {
        m_Parts.Dispatcher->OnCardOpened(m_Parts.GameName, action == CardAction::Win);
    };
    m_Dealer->DidOpenCard = [this](CardAction action) { OnCardAction(action); };
    ShuffleAndPutCards();
    AllowToPickCard(false);
    if (m_Parts.GameView) {
        m_Parts.GameView->SetLevel(m_Parts.Data->CurrentLevel);
    }
    // The game was paid for before it was closed, so it goes on without the button and without
    // another OnGameStarted.
    if (m_Parts.Data->IsAdWatched) {
        StartNextLevel();
    } else if (m_Parts.GameView) {
        m_Parts.GameView->SetStateButton(ButtonState::Start);
    }
}

void CardsGame::StartNewGame() {
    if (!m_IsGameStarted) {
        return;
    }
    m_Parts.Data->IsAdWatched = true;
    StartNextLevel();
    m_Parts.Dispatcher->OnGameStarted(m_Parts.GameName);
}

void CardsGame::StartNextLevel() {
    if (m_Parts.GameView) {
        m_Parts.GameView->SetStateButton(ButtonState::Further);
    }
    m_Dealer->GuaranteeWin = m_Parts.Data->IsNextGameWinning;
    // On the first start the cards from Start already lie on the table. After a won round they
    // must be hidden and returned before the new deal. Otherwise a game has ended and its cards
    // went back then, so a deal is enough.
    if (m_FirstStart) {
        m_FirstStart = false;
    } else if (m_CardsOpened) {
        m_CardsOpened = false;
        m_Dealer->HideCardFaces([weak = weak_from_this()] {
            // Finish may have come while the cards were being hidden; a deal now would put cards
            // on a closed table.
            if (const auto game = weak.lock(); game && game->m_IsGameStarted) {
                game->ShuffleAndPutCards();
                game->AllowToPickCard(true);
            }
        });
        return;
    } else {
        ShuffleAndPutCards();
    }
    AllowToPickCard(true);
}

void CardsGame::ShuffleAndPutCards() {
    m_Dealer->ShufflePack();
    m_Dealer->PutCardsOnTable(m_Parts.Rules.CardsOnTable, m_ShowCheatTooltip);
}

void CardsGame::AllowToPickCard(bool allowed) {
    m_Dealer->ActivatePulseAnimation(allowed);
    m_Dealer->AllowClicksOnCards(allowed);
}

void CardsGame::Delay(std::function<void(CardsGame&)> action) {
    if (!m_Parts.Timer) {
        action(*this);
        return;
    }
    m_Parts.Timer->Schedule(DelayAfterCardsHide, [weak = weak_from_this(), action = std::move(action)] {
        if (const auto game = weak.lock()) {
            action(*game);
        }
    });
}

void CardsGame::OnCardAction(CardAction action) {
    AllowToPickCard(false);
    auto* view = m_Parts.GameView;
    if (action == CardAction::Lose) {
        // The reset also clears the payment mark, so a new game has to go through StartNewGame.
        m_Parts.Data->Reset();
        if (view) {
            view->SetLevel(0);
        }
        m_Parts.Dispatcher->OnGameFinished(m_Parts.GameName, false);
        Delay([](CardsGame& game) {
            game.m_Dealer->HideCardFaces([weak = game.weak_from_this()] {
                if (const auto again = weak.lock(); again && again->m_Parts.GameView) {
                    again->m_Parts.GameView->SetStateButton(ButtonState::Again);
                }
            });
        });
        return;
    }
    ++m_Parts.Data->CurrentLevel;
    if (view) {
        view->SetLevel(m_Parts.Data->CurrentLevel);
    }
    // With three rounds to win, the third win raises the level from 2 to 3 and ends the game. The
    // data is reset at once, while the view shows 3 until the wait is over.
    if (m_Parts.Data->CurrentLevel >= m_Parts.Rules.RoundsToWin) {
        m_Parts.Data->Reset();
        m_RewardPending = true;
        m_Parts.Dispatcher->OnGameFinished(m_Parts.GameName, true);
        Delay([](CardsGame& game) {
            game.m_Dealer->HideCardFaces([weak = game.weak_from_this()] {
                const auto won = weak.lock();
                if (!won) {
                    return;
                }
                if (auto* gameView = won->m_Parts.GameView) {
                    gameView->SetLevel(0);
                    gameView->SetStateButton(ButtonState::Start);
                }
                won->GrantReward();
            });
        });
        return;
    }
    // Tells StartNextLevel that the table holds an opened deal to be hidden first.
    m_CardsOpened = true;
    Delay([](CardsGame& game) { game.StartNextLevel(); });
}

void CardsGame::GrantReward() {
    // Both the delayed step and Finish come here; the flag lets only the first of them pay.
    if (!m_RewardPending) {
        return;
    }
    m_RewardPending = false;
    if (m_Parts.RewardProcessor) {
        m_Parts.RewardProcessor->OnReward();
    }
}

void CardsGame::Finish() {
    if (m_Parts.Timer) {
        m_Parts.Timer->Cancel();
    }
    m_Dealer->RemoveAllCardsInUI();
    if (m_Parts.GameView) {
        m_Parts.GameView->SetStateButton(ButtonState::Inactive);
    }
    // A card still turning reports to these when it ends; cleared, they keep it from moving a
    // closed game on.
    m_Dealer->WillOpenCard = nullptr;
    m_Dealer->DidOpenCard = nullptr;
    m_IsGameStarted = false;
    // Closing within the wait after the last winning card must not lose the reward.
    GrantReward();
}

}  // namespace MiniGames::Cards
