#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::Cards {

enum class CardAction : std::int32_t { Win = 0, Lose = 1 };

inline std::string_view CardActionName(CardAction action) {
    return action == CardAction::Win ? "Win" : "Lose";
}

// A kind of card of a game's pack: its action and its pictures.
struct CardType {
    std::string CardName;
    CardAction Action = CardAction::Lose;
    std::string FaceOfCard;
    std::string BackOfCard;
};

struct PackCard {
    CardType Type;
    std::int32_t CountInPack = 0;
};

struct GameRules {
    std::int32_t RoundsToWin = 3;
    std::int32_t TryCount = 1;
    std::int32_t CardsOnTable = 2;
};

// One card of the pack; its number is its place in the pack as built.
struct CardInfo {
    std::int32_t CardNumber = 0;
    CardType Type;
};

// A game's progress, shared by its screen and whoever rigs it; never saved.
class CardsData {
public:
    virtual ~CardsData() = default;
    // A game was paid for and goes on.
    bool IsAdWatched = false;
    std::int16_t CurrentLevel = 0;
    // Every round of the next game wins.
    bool IsNextGameWinning = false;
    void Reset() {
        IsAdWatched = false;
        CurrentLevel = 0;
        IsNextGameWinning = false;
    }
};
class CoinsCardsData final : public CardsData {};
class TicketsCardsData final : public CardsData {};
class StarsCardsData final : public CardsData {};

enum class ButtonState : std::int32_t { Start = 0, Again = 1, Further = 2, Inactive = 3 };

// What a won game pays.
class IRewardProcessor {
public:
    virtual ~IRewardProcessor() = default;
    virtual void OnReward() = 0;
};

class ICardsEventsHandler {
public:
    virtual ~ICardsEventsHandler() = default;
    virtual void OnGameStarted(std::string_view gameName) = 0;
    virtual void OnCardOpened(std::string_view gameName, std::uint32_t step, bool success) = 0;
    virtual void OnGameFinished(std::string_view gameName, bool success) = 0;
};

// The cards on screen, place by place.
class ICardDealerView {
public:
    virtual ~ICardDealerView() = default;
    virtual void PutCards(const std::vector<CardInfo>& cards, std::function<void(std::int32_t)> onPick,
                          bool showCheatTooltip) = 0;
    virtual bool HasCards() const = 0;
    // Every card turns face down again; callback when the last one has turned.
    virtual void HideCardFaces(std::function<void()> callback) = 0;
    virtual void AllowClicksOnCards(bool value) = 0;
    virtual void ActivatePulseAnimation(bool isActive) = 0;
    // The picked card turns with callback at the end; the others shrink.
    virtual void PickCard(std::int32_t cardNumber, bool showHighlight, std::function<void()> callback) = 0;
    virtual void RotateAllCards() = 0;
    virtual void SwapCards(std::int32_t first, std::int32_t second) = 0;
    virtual void RemoveCards() = 0;
    virtual void RemovePanels() = 0;
};

// The level text and the start panel.
class ICardsGameView {
public:
    virtual ~ICardsGameView() = default;
    virtual void SetButtonAction(std::function<void()> action) = 0;
    virtual void SetMaxLevel(std::int32_t level) = 0;
    virtual void SetLevel(std::int32_t level) = 0;
    virtual void SetStateButton(ButtonState state) = 0;
};

// The game's waits; one at a time, and Cancel drops the pending one.
class ICardsTimer {
public:
    virtual ~ICardsTimer() = default;
    virtual void Schedule(std::int32_t milliseconds, std::function<void()> callback) = 0;
    virtual void Cancel() = 0;
};

}  // namespace MiniGames::Cards
