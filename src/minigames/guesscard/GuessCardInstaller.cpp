/*
 * Builds the objects of the three games on demand and registers them with the container. A request
 * for a deck, dealer, bet, controller or balance info goes through BindEachGame to the factory at
 * that game's position, which builds the piece or returns the one it keeps. Dealer, controller and
 * bindings all use the same GetOrCreate methods, so they share one deck and one bet per game,
 * whichever is asked for first. Balances are passed on as functions read at the time of use, so no
 * amount is fixed during installation.
 */
#include "minigames/guesscard/GuessCardInstaller.h"

#include "di/Container.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/guesscard/BalanceAdapters.h"
#include "minigames/guesscard/Bet.h"
#include "minigames/guesscard/GameResultReporter.h"
#include "minigames/guesscard/GuessCardScreen.h"
#include "minigames/guesscard/GuessCardTemplates.h"
#include "minigames/guesscard/StateSaver.h"
#include "minigames/hub/GamesNames.h"
#include "platform/DeviceInfo.h"
#include "util/random/Random.h"

namespace ProjectConfig {

using namespace GuessCardMiniGame;
using ProjectUtils::BigNumber;

std::shared_ptr<Deck> GuessCardInstaller::GameFactory::GetOrCreateDeck() {
    // Both the seeds object and the function inside it may be empty. Each is tested before the
    // call, because calling an empty std::function throws; the system's random source is the
    // fallback.
    if (!m_Deck) {
        // Each deck draws from a generator of its own.
        const std::uint64_t seed =
            m_Seeds && m_Seeds->SeedOf ? m_Seeds->SeedOf(m_GameName) : platform::SystemRandomSource()();
        m_Deck = std::make_shared<Deck>(m_GameName, CardsRanksCount, CardsSuitsCount,
                                        std::make_shared<ProjectUtils::Random>(seed));
    }
    return m_Deck;
}

std::shared_ptr<GarbleDealer> GuessCardInstaller::GameFactory::GetOrCreateGarbleDealer() {
    if (!m_Dealer) {
        // Taking the deck through GetOrCreateDeck gives the dealer the same object that the Deck
        // binding hands out, so every holder sees the cards it deals. A separately made deck would
        // split that state.
        m_Dealer = std::make_shared<GarbleDealer>(m_GameName, GetOrCreateDeck(),
                                                  GarbleDealer::MaxSequentialWinsCount);
    }
    return m_Dealer;
}

std::shared_ptr<IBet> GuessCardInstaller::GameFactory::GetOrCreateBet() {
    if (!m_Bet) {
        m_Bet = m_Pieces.CreateBet();
    }
    return m_Bet;
}

std::shared_ptr<Controller> GuessCardInstaller::GameFactory::CreateController() {
    // Nothing stores the controller: a second call would build another one, with a new balance
    // adapter but around the same bet and dealer. Keeping to one per game is left to the binding.
    // The balance and the bet go in as one-element lists because each of these games plays for a
    // single currency.
    return std::make_shared<Controller>(
        m_GameName, m_Dispatcher, std::vector<std::shared_ptr<IBalance>>{m_Pieces.CreateBalance()},
        std::vector<std::shared_ptr<IBet>>{GetOrCreateBet()}, GetOrCreateGarbleDealer());
}

// Each of the three functions keeps its own copy of the balance handle, so it can run long after
// this constructor has returned. That is why the balance is copied while the dispatcher and the
// seeds are moved.
GuessCardInstaller::CoinsGameFactory::CoinsGameFactory(di::Required<GameCore::Balance> balance,
                                                       di::Required<GameDispatcher> dispatcher,
                                                       di::Optional<DeckSeeds> seeds)
    : GameFactory(std::string(MiniGames::GamesNames::GuessCardCoins), std::move(dispatcher), std::move(seeds),
                  GamePieces{[balance] { return CreateCoinsBet(balance); },
                             [balance] { return std::make_shared<CoinsBalanceAdapter>(balance); },
                             [balance](const std::string& name) {
                                 return std::make_shared<CoinsBalanceInfo>(name, balance);
                             }}) {}

std::vector<double> GuessCardInstaller::CoinsGameFactory::GetPercentScaleValues() {
    std::vector<double> values;
    // The loop counts whole percents, so the last value is exactly 1.0 and the top step is the
    // full balance. With 1000 coins the values stand for bets of 100, 200 and so on up to 1000.
    for (int percent = 10; percent <= 100; percent += 10) {
        values.push_back(percent / 100.0);
    }
    return values;
}

std::shared_ptr<IBet> GuessCardInstaller::CoinsGameFactory::CreateCoinsBet(
    std::shared_ptr<GameCore::Balance> balance) {
    const auto& calculator = BigNumberCalculator::Instance;
    // Shares ownership of the balance and reads it on each call. A number taken here would freeze
    // the ceiling at whatever the balance held when the bet was built.
    auto maxValue = [balance] { return balance->Value(); };
    return std::make_shared<Bet<BigNumber>>(
        CurrencyType::Coins, calculator,
        std::make_unique<PercentageScale<BigNumber>>(calculator, maxValue, GetPercentScaleValues(),
                                                     BigNumber(MaxBetWithoutPercentage)),
        [balance] { return balance->Value() / 2.0; }, maxValue);
}

std::vector<std::function<BigNumber()>> GuessCardInstaller::CoinsGameFactory::GetCombinedScaleValues(
    std::function<BigNumber()> balance, std::function<BigNumber()> income) {
    // The functions made below outlive this call. They may capture the calculator by reference
    // because the name refers to the static Instance, not to a local object; balance, income and
    // multiplier are copied for the same reason.
    const auto& calculator = BigNumberCalculator::Instance;
    std::vector<std::function<BigNumber()>> values;
    // Keeps the order of the table, because the scale settles ties by it: with 1000 coins and an
    // income of 200 the amounts are 500, 1000 and 600, and a value of 550 goes to 500, the earlier
    // of two equally near ones.
    for (const CombinedScaleValue& value : CoinsCombinedScale) {
        const double multiplier = value.Multiplier;
        switch (value.Type) {
            case PercentsType::Balance:
                values.push_back(
                    [&calculator, balance, multiplier] { return calculator.Mult(balance(), multiplier); });
                break;
            case PercentsType::Income:
                values.push_back(
                    [&calculator, income, multiplier] { return calculator.Mult(income(), multiplier); });
                break;
            case PercentsType::Zero:
                values.push_back([&calculator] { return calculator.Zero(); });
                break;
        }
    }
    return values;
}

std::unique_ptr<IScale<BigNumber>> GuessCardInstaller::CoinsGameFactory::CreateCombinedScale(
    std::function<BigNumber()> balance, std::function<BigNumber()> income) {
    return std::make_unique<CombinedScale<BigNumber>>(
        BigNumberCalculator::Instance, GetCombinedScaleValues(std::move(balance), std::move(income)));
}

std::string_view GuessCardInstaller::NameOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Tickets:
            return MiniGames::GamesNames::GuessCardTickets;
        case CurrencyType::Stars:
            return MiniGames::GamesNames::GuessCardStars;
        // Coins share the return after the switch with any value outside the enum, so every path
        // yields a name.
        case CurrencyType::Coins:
            break;
    }
    return MiniGames::GamesNames::GuessCardCoins;
}

std::shared_ptr<IBet> GuessCardInstaller::CreateCountBet(CurrencyType type,
                                                         std::function<std::uint32_t()> balance) {
    // With a balance of 5 the bet starts at 1 and can reach 5; with an empty balance the ceiling
    // holds it at 0.
    const auto& calculator = UIntCalculator::Instance;
    return std::make_shared<Bet<std::uint32_t>>(
        type, calculator, std::make_unique<StepScale<std::uint32_t>>(calculator, 1u, 1u), [] { return 1u; },
        std::move(balance));
}

GuessCardInstaller::GameHandlersInstaller::GameHandlersInstaller(
    di::Required<GameDispatcher> dispatcher, std::vector<std::shared_ptr<IGameHandler>> handlers) {
    // The reference lets the move take the pointer out of the vector instead of copying it. The
    // vector's order becomes the order in which handlers hear of a round.
    for (auto& handler : handlers) {
        dispatcher->AddHandler(std::move(handler));
    }
}

namespace {

// The piece of the factory at that place of the game order.
template <class T, class F>
void BindEachGame(di::Container& container, F piece) {
    // The count must match the GameFactory bindings. With fewer factories at() throws; a fourth
    // one would get no bet, deck, dealer or controller until this number grows.
    for (std::size_t index = 0; index < 3; ++index) {
        container.Bind<T>()
            .FromMethod([index, piece](di::Container& context) {
                return piece(*context.ResolveAll<GuessCardInstaller::GameFactory>().at(index));
            })
            .AsCached();
    }
}

}  // namespace

void GuessCardInstaller::InstallBindings(di::Container& container) {
    // These three lines set the position of each game: 0 for coins, 1 for tickets, 2 for stars.
    // All lists bound through BindEachGame pick their factory by that index, so equal positions in
    // them belong to the same game.
    container.Bind<GameFactory>().To<CoinsGameFactory>().AsSingle();
    container.Bind<GameFactory>().To<TicketsGameFactory>().AsSingle();
    container.Bind<GameFactory>().To<StarsGameFactory>().AsSingle();
    BindEachGame<IBet>(container, [](GameFactory& factory) { return factory.GetOrCreateBet(); });
    BindEachGame<Deck>(container, [](GameFactory& factory) { return factory.GetOrCreateDeck(); });
    BindEachGame<GarbleDealer>(container,
                               [](GameFactory& factory) { return factory.GetOrCreateGarbleDealer(); });
    BindEachGame<Controller>(container, [](GameFactory& factory) { return factory.CreateController(); });
    BindEachGame<IBalanceInfo>(container, [](GameFactory& factory) { return factory.CreateBalanceInfo(); });
    container.Bind<GameDispatcher>().AsSingle();
    // Nothing here asks for this type, so without NonLazy it would not be built and no handler
    // would join the dispatcher.
    container.Bind<GameHandlersInstaller>().AsSingle().NonLazy();
    // A further handler needs only another binding of this kind; it reaches the dispatcher through
    // the installer's list.
    container.Bind<IGameHandler>().To<GameResultReporter>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<StateResetter>(context.ResolveAll<Controller>(),
                                                   context.ResolveAll<GarbleDealer>());
        })
        .AsSingle();
    // The saver is given the decks alone, so a dealer's run of wins and its flag do not reach it.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod(
            [](di::Container& context) { return std::make_shared<StateSaver>(context.ResolveAll<Deck>()); })
        .AsSingle();
    container.Bind<RulesFormatter>().AsSingle();
    container.Bind<CardsSpriteAtlas>()
        .FromMethod([] { return std::make_shared<CardsSpriteAtlas>("Cards"); })
        .AsSingle();
    ProjectUtils::BindTemplates<GuessCardTemplates>(container);
}

}  // namespace ProjectConfig
