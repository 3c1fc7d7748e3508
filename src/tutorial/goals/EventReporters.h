#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ICategoryItemsProcessor.h"
#include "currencies/stars/IStarsObserver.h"
#include "economy/bank/IBankHandler.h"
#include "economy/model/IBusinessHandler.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GameResult.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/twocards/CardsModel.h"
#include "tutorial/goals/GoalTasks.h"

namespace GoalsSystem {

// Counts the jobs the catalogue names, each on its own event, as they are taken.
class CoreItemsEventsReporter final : public GameCore::ICategoryItemsProcessor {
public:
    const std::string& Category() const override;
    // A later event for the same item replaces the earlier one.
    void AddEvent(EventPtr event);

    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::map<std::string, EventPtr, std::less<>> m_Events;
};

// Base of the reporters that tell one event once per call.
class EventReporter {
public:
    explicit EventReporter(EventPtr event);

protected:
    void Report(std::uint32_t count = 1) const { m_Event->Report(count); }

private:
    EventPtr m_Event;
};

class BusinessEventReporter : public EventReporter, public BusinessSystem::IBusinessHandler {
public:
    using EventReporter::EventReporter;
    void OnBusinessBought(const std::string&) override {}
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}
};

// Any upgrade of any business, free or paid.
class UpgradeAnyBusinessEventReporter final : public BusinessEventReporter {
public:
    using BusinessEventReporter::BusinessEventReporter;
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override { Report(); }
};

// A manager hired; a mega manager or the auto-collect is not one.
class BuyAnyBusinessManagerEventReporter final : public BusinessEventReporter {
public:
    using BusinessEventReporter::BusinessEventReporter;
    void OnManagerBought(const std::string&) override { Report(); }
};

// A won two-cards game of the games it accepts; with no name (or one empty name) every game counts.
class WinCardsEventReporter final : public EventReporter, public MiniGames::Cards::ICardsEventsHandler {
public:
    WinCardsEventReporter(EventPtr event, std::string gameName = {});
    WinCardsEventReporter(EventPtr event, std::vector<std::string> gameNames);

    void OnGameStarted(std::string_view) override {}
    void OnCardOpened(std::string_view, std::uint32_t, bool) override {}
    void OnGameFinished(std::string_view gameName, bool success) override;

private:
    bool Accepts(std::string_view gameName) const;

    std::vector<std::string> m_GameNames;
};

// The play that takes the last card of its game's deck. The deck has already dealt the card when
// the play is told, so that play is the one counted.
class GuessCardFinishDeckEventReporter final : public EventReporter, public GuessCardMiniGame::IGameHandler {
public:
    GuessCardFinishDeckEventReporter(std::string gameName,
                                     std::shared_ptr<const GuessCardMiniGame::Deck> deck, EventPtr event);

    void OnPlay(const GuessCardMiniGame::GameResult& result) override;

    // The game a round was played in, told by the first currency it holds a bet in; none without a
    // bet.
    static std::optional<std::string_view> GameOf(const GuessCardMiniGame::GameResult& result);

private:
    std::string m_GameName;
    std::shared_ptr<const GuessCardMiniGame::Deck> m_Deck;
};

class SlotsSpinEventReporter final : public EventReporter, public SlotsIntegration::ISlotsHandler {
public:
    using EventReporter::EventReporter;
    void OnBet(ProjectUtils::BigNumber) override { Report(); }
    void OnReward(bool, const SlotsView::RewardPtr&) override {}
};

// A big win of the slot machine; no goal counts it, so nothing binds it.
class BigWinEventReporter final : public EventReporter, public SlotsIntegration::ISlotsHandler {
public:
    using EventReporter::EventReporter;
    void OnBet(ProjectUtils::BigNumber) override {}
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward) override;
};

class BankEventReporter final : public EventReporter, public BankSystem::IBankHandler {
public:
    using EventReporter::EventReporter;
    void OnOpened(const BankSystem::Deposit&) override { Report(); }
    void OnClosed(const BankSystem::Deposit&) override {}
};

// Adds the stars earned; no goal counts them, so nothing binds it.
class StarsCollectedEventReporter final : public EventReporter, public MetaIntegration::IStarsObserver {
public:
    using EventReporter::EventReporter;
    void OnStars(std::string_view, std::uint32_t value) override { Report(value); }
};

}  // namespace GoalsSystem
