/*
 * Describes how one card game is assembled three times with different currencies. The base
 * GameFactory holds what the games have in common, namely creating and sharing the deck, the
 * dealer and the bet, while GamePieces carries the functions that differ. The derived factories
 * mainly fill in those functions from their injected balance, and the count version is a template
 * because tickets and stars differ only in types. InstallBindings then publishes the factories
 * and, through them, each game's pieces. The combined scale helpers stand beside this path, as the
 * coins bet is built on the percentage scale.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/Balance.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "minigames/guesscard/BalanceAdapters.h"
#include "minigames/guesscard/Controller.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GameDispatcher.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "minigames/guesscard/IBet.h"
#include "minigames/guesscard/Scales.h"

namespace ProjectConfig {

// The three guess-card games, one per currency, built once each and handed out in the order
// coins, tickets, stars.
class GuessCardInstaller final : public di::IInstaller {
public:
    // Together with the four suits this makes a deck of 52. Deck counts half of the total as each
    // colour's share, here 26, so the suits must split evenly between red and black.
    static constexpr std::int32_t CardsRanksCount = 13;
    static constexpr std::int32_t CardsSuitsCount = 4;
    // The percentage steps apply from this balance on. With 7.5 coins the bet is the whole 7.5,
    // while with 15 it starts at half, rounded to 8.
    static constexpr double MaxBetWithoutPercentage = 10;

    // What makes one game differ from the others: its bet, its balance and its balance info.
    struct GamePieces {
        // Functions rather than finished objects, so a piece is built only when its game is first
        // asked for it. This one runs once, as GetOrCreateBet keeps the result.
        std::function<std::shared_ptr<GuessCardMiniGame::IBet>()> CreateBet;
        // Runs on every CreateController call; its result is not kept by the factory.
        std::function<std::shared_ptr<GuessCardMiniGame::IBalance>()> CreateBalance;
        // Takes the name as an argument because the factory holds it, not the function.
        std::function<std::shared_ptr<GuessCardMiniGame::IBalanceInfo>(const std::string& gameName)>
            CreateBalanceInfo;
    };

    // Builds each piece of one game once.
    class GameFactory {
    public:
        GameFactory(std::string gameName, std::shared_ptr<GuessCardMiniGame::GameDispatcher> dispatcher,
                    std::shared_ptr<GuessCardMiniGame::DeckSeeds> seeds, GamePieces pieces)
            : m_Dispatcher(std::move(dispatcher)),
              m_Seeds(std::move(seeds)),
              m_Pieces(std::move(pieces)),
              m_GameName(std::move(gameName)) {}
        // The derived factories are handed out as GameFactory, so destruction through the base has
        // to reach the derived part.
        virtual ~GameFactory() = default;
        const std::string& GameName() const { return m_GameName; }
        // Creates the deck on the first call and returns the same one afterwards. The dealer and
        // the Deck binding both rely on this.
        std::shared_ptr<GuessCardMiniGame::Deck> GetOrCreateDeck();
        std::shared_ptr<GuessCardMiniGame::GarbleDealer> GetOrCreateGarbleDealer();
        std::shared_ptr<GuessCardMiniGame::IBet> GetOrCreateBet();
        // Creates the deck, the dealer and the bet too if they do not exist yet, so it can be
        // called first.
        std::shared_ptr<GuessCardMiniGame::Controller> CreateController();
        // Builds a new object on each call, unlike the GetOrCreate methods.
        std::shared_ptr<GuessCardMiniGame::IBalanceInfo> CreateBalanceInfo() const {
            return m_Pieces.CreateBalanceInfo(m_GameName);
        }

    private:
        std::shared_ptr<GuessCardMiniGame::GameDispatcher> m_Dispatcher;
        // May be null, in which case the deck is seeded from the system's random bits.
        std::shared_ptr<GuessCardMiniGame::DeckSeeds> m_Seeds;
        GamePieces m_Pieces;
        // This and the next two stay null until first requested, then live as long as the factory
        // or any other holder.
        std::shared_ptr<GuessCardMiniGame::Deck> m_Deck;
        std::shared_ptr<GuessCardMiniGame::IBet> m_Bet;
        std::shared_ptr<GuessCardMiniGame::GarbleDealer> m_Dealer;
        // Passed to the deck, the dealer, the controller and the balance info alike, so the parts
        // of one game carry the same name.
        std::string m_GameName;
    };

    class CoinsGameFactory final : public GameFactory {
    public:
        using Inject = di::Deps<GameCore::Balance, GuessCardMiniGame::GameDispatcher,
                                di::Optional<GuessCardMiniGame::DeckSeeds>>;
        // Takes the same three dependencies in the same order as Inject; a change to one list has
        // to be made in the other.
        CoinsGameFactory(di::Required<GameCore::Balance> balance,
                         di::Required<GuessCardMiniGame::GameDispatcher> dispatcher,
                         di::Optional<GuessCardMiniGame::DeckSeeds> seeds);
        // Fractions of the balance, from 0.1 to 1.0 in ascending order.
        static std::vector<double> GetPercentScaleValues();
        // Half the balance to start with, on ten steps of 10 % of it.
        static std::shared_ptr<GuessCardMiniGame::IBet> CreateCoinsBet(
            std::shared_ptr<GameCore::Balance> balance);

        // What a combined coins scale's amounts follow: nothing, the balance or the monthly job
        // income without boosters. The coins bet keeps its percentage scale; nothing builds one.
        enum class PercentsType { Zero = 0, Balance = 1, Income = 2 };
        // One amount of the scale: the chosen source times the multiplier. A Zero entry ignores
        // its multiplier.
        struct CombinedScaleValue {
            PercentsType Type;
            double Multiplier;
        };
        // With a balance of 1000 and a monthly income of 200 these give 500, 1000 and 600. The
        // order matters, since the earlier entry wins when two amounts are equally near.
        static constexpr CombinedScaleValue CoinsCombinedScale[] = {
            {PercentsType::Balance, 0.5}, {PercentsType::Balance, 1.0}, {PercentsType::Income, 3.0}};
        // Returns one function per table entry. Each reads its source anew when called, so the
        // amounts follow later changes of balance and income.
        static std::vector<std::function<ProjectUtils::BigNumber()>> GetCombinedScaleValues(
            std::function<ProjectUtils::BigNumber()> balance,
            std::function<ProjectUtils::BigNumber()> income);
        static std::unique_ptr<GuessCardMiniGame::IScale<ProjectUtils::BigNumber>> CreateCombinedScale(
            std::function<ProjectUtils::BigNumber()> balance,
            std::function<ProjectUtils::BigNumber()> income);
    };

    // The stars and the tickets games: a count bet by ones over their balance.
    template <class TProcessor, class TBalance, class TAdapter, class TInfo,
              GuessCardMiniGame::CurrencyType Type>
    class CountGameFactory final : public GameFactory {
    public:
        using Inject = di::Deps<TProcessor, TBalance, GuessCardMiniGame::GameDispatcher,
                                di::Optional<GuessCardMiniGame::DeckSeeds>>;
        // The processor goes only to the balance adapter; the bet and the info read the balance
        // directly. NameOf and CreateCountBet are declared further down, which works because the
        // enclosing class counts as complete inside a constructor's initialisers. Type needs no
        // capture, being a template argument.
        CountGameFactory(di::Required<TProcessor> processor, di::Required<TBalance> balance,
                         di::Required<GuessCardMiniGame::GameDispatcher> dispatcher,
                         di::Optional<GuessCardMiniGame::DeckSeeds> seeds)
            : GameFactory(
                  std::string(NameOf(Type)), std::move(dispatcher), std::move(seeds),
                  GamePieces{
                      [balance] { return CreateCountBet(Type, [balance] { return balance->Value(); }); },
                      [processor, balance] { return std::make_shared<TAdapter>(processor, balance); },
                      [balance](const std::string& name) {
                          return std::make_shared<TInfo>(name, balance);
                      }}) {}
    };
    using TicketsGameFactory =
        CountGameFactory<Tickets::ITicketsProcessor, Tickets::TicketsBalance,
                         GuessCardMiniGame::TicketsBalanceAdapter, GuessCardMiniGame::TicketsBalanceInfo,
                         GuessCardMiniGame::CurrencyType::Tickets>;
    using StarsGameFactory =
        CountGameFactory<MetaIntegration::IStarsProcessor, MetaIntegration::StarsBalance,
                         GuessCardMiniGame::StarsBalanceAdapter, GuessCardMiniGame::StarsBalanceInfo,
                         GuessCardMiniGame::CurrencyType::Stars>;

    // The game's name of a currency.
    static std::string_view NameOf(GuessCardMiniGame::CurrencyType type);
    // A bet from 1 by ones up to what the balance holds.
    static std::shared_ptr<GuessCardMiniGame::IBet> CreateCountBet(GuessCardMiniGame::CurrencyType type,
                                                                   std::function<std::uint32_t()> balance);

    // Adds every round handler of the game to the dispatcher once, at start-up.
    class GameHandlersInstaller {
    public:
        using Inject = di::Deps<GuessCardMiniGame::GameDispatcher,
                                std::vector<std::shared_ptr<GuessCardMiniGame::IGameHandler>>>;
        // All the work happens in this constructor and the object keeps nothing, so it has to be
        // created before the first round for the handlers to hear of it.
        GameHandlersInstaller(di::Required<GuessCardMiniGame::GameDispatcher> dispatcher,
                              std::vector<std::shared_ptr<GuessCardMiniGame::IGameHandler>> handlers);
    };

    // Does not bind the balances or the stars and tickets processors, which the factories require;
    // the container has to get them elsewhere. The deck seeds and the reporter are optional.
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
