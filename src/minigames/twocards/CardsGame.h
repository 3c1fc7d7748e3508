#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/twocards/CardDealer.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "minigames/twocards/CardsModel.h"
#include "util/random/IRandom.h"

namespace MiniGames::Cards {

// One two-cards game: rounds of a pick among face-down cards, a winning card a level up, a losing
// one the end; the rounds to win pay the reward. Made once per layer; its data outlives the layer,
// so a paid game goes on when the layer opens again.
class CardsGame : public std::enable_shared_from_this<CardsGame> {
public:
    static constexpr std::int32_t DelayAfterCardsHide = 1500;

    struct Parts {
        std::string GameName;
        std::shared_ptr<CardsData> Data;
        ICardsGameView* GameView = nullptr;
        GameRules Rules;
        ICardDealerView* DealerView = nullptr;
        std::vector<PackCard> PackCards;
        std::shared_ptr<IRewardProcessor> RewardProcessor;
        std::shared_ptr<CardsEventsDispatcher> Dispatcher;
        std::shared_ptr<ProjectUtils::IRandom> Random;
        ICardsTimer* Timer = nullptr;
    };

    static std::shared_ptr<CardsGame> Create(Parts parts);

    const std::string& GameName() const { return m_Parts.GameName; }
    bool IsGameStarted() const { return m_IsGameStarted; }
    const CardDealer& Dealer() const { return *m_Dealer; }

    void Start(bool showCheatTooltip);
    // The start action, once the video (or its price) is paid.
    void StartNewGame();
    void Finish();
    void ResetGameInData() { m_Parts.Data->Reset(); }

    static std::vector<CardInfo> CreatePack(const std::vector<PackCard>& packCards);

private:
    explicit CardsGame(Parts parts);
    void Init();
    void StartNextLevel();
    void ShuffleAndPutCards();
    void AllowToPickCard(bool allowed);
    void OnCardAction(CardAction action);
    void Delay(std::function<void(CardsGame&)> action);
    void GrantReward();

    Parts m_Parts;
    std::unique_ptr<CardDealer> m_Dealer;
    bool m_IsGameStarted = false;
    bool m_FirstStart = false;
    bool m_CardsOpened = false;
    bool m_ShowCheatTooltip = false;
    // A won game whose reward has not been paid yet.
    bool m_RewardPending = false;
};

}  // namespace MiniGames::Cards
