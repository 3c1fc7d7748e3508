/*
 * Wires the goals into the container: the factories here build the catalogue from game services,
 * wrap it in a list and a selector, and bind reporters that tie game events to the catalogue's
 * counters. GoalsBuilder is the centre: CreateSources gives it its lookups, and the list, the
 * saver and the reporters take their goals or events from that one binding. Game services read
 * through callbacks are held weakly, so a missing or destroyed one reads as false, zero or no
 * action. Several bindings share one interface on purpose, and HouseCollectionTaskTransfer, for
 * one, gathers its parts with ResolveAll.
 */
#include "tutorial/goals/GoalsInstaller.h"

#include <vector>

#include "boosters/model/BoosterManager.h"
#include "collections/CollectionInstaller.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/houses/SimpleCollection.h"
#include "core/best/BestBalanceInfo.h"
#include "core/best/BestJobInfo.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "economy/bank/IBankHandler.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/save/ISaveHandler.h"
#include "meta/guard/IMetaSceneOpener.h"
#include "meta/guard/MetaGuard.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GameResult.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/hub/State.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/twocards/CardsModel.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/goals/EventReporters.h"
#include "tutorial/goals/GoalsBuilder.h"
#include "tutorial/goals/GoalsStateSaver.h"
#include "tutorial/goals/GoalsTexts.h"
#include "tutorial/goals/HouseGoals.h"
#include "tutorial/stages/TutorialProgress.h"
#include "values/Assert.h"

namespace GoalsSystem {

namespace {

// The rocket's record as the goals' tasks read it.
class MetaQuestsProgress final : public IQuestsProgress {
public:
    explicit MetaQuestsProgress(std::weak_ptr<const MetaGame::QuestsProgressInfo> info)
        : m_Info(std::move(info)) {}

    bool IsSpacePortBuilt() const override {
        return Read([](const auto& info) { return info.IsSpacePortBuilt(); });
    }
    std::uint32_t GetCompletedQuestsCount() const override {
        return Read([](const auto& info) { return info.GetCompletedQuestsCount(); });
    }
    std::uint32_t GetUpgradedQuestsCount() const override {
        return Read([](const auto& info) { return info.GetUpgradedQuestsCount(); });
    }
    // The lambda may capture the view by value without copying the text, because Read runs it
    // before this call returns.
    bool IsCompleted(std::string_view questId) const override {
        return Read([questId](const auto& info) { return info.IsCompleted(questId); });
    }
    bool IsUpgraded(std::string_view questId) const override {
        return Read([questId](const auto& info) { return info.IsUpgraded(questId); });
    }
    // Asks the overload without an id, which speaks for the whole record; the overload with an id
    // above speaks for one quest.
    bool IsMetaCompleted() const override {
        return Read([](const auto& info) { return info.IsCompleted(); });
    }

private:
    // Locks the record for the length of one read, so it cannot be destroyed midway. Without a
    // record the answer is a value-initialised result of the reader's own return type: false for
    // the yes-or-no questions and 0 for the counts. New queries should go through here to keep
    // that fallback.
    template <class F>
    auto Read(F read) const -> decltype(read(std::declval<const MetaGame::QuestsProgressInfo&>())) {
        const auto info = m_Info.lock();
        return info ? read(*info) : decltype(read(*info)){};
    }

    std::weak_ptr<const MetaGame::QuestsProgressInfo> m_Info;
};

// Copies the elements into the task's own item type through its range constructor, so the result
// does not depend on the source vector staying alive.
template <class T>
CollectionTask::Items ToItems(const std::vector<T>& items) {
    return {items.begin(), items.end()};
}

// Every lookup holds its service weakly: the events sit in the dispatchers of the services they
// read.
GoalsSources CreateSources(di::Container& context) {
    // Two kinds of source are filled here. The lambdas ask their service at each call and so
    // follow its current state, while the car and house lists are copied once, when this function
    // runs.
    GoalsSources sources;
    // TryResolve may give nothing. The weak pointer is then empty, lock() returns null and the
    // lambda answers false, so the same check covers a service that was never bound and one that
    // is already gone.
    std::weak_ptr<const Tutorial::TutorialProgress> tutorial =
        context.TryResolve<Tutorial::TutorialProgress>();
    sources.IsTutorialRunning = [tutorial] {
        const auto progress = tutorial.lock();
        return progress && progress->IsRunning();
    };
    std::weak_ptr<const GameBoosters::BoosterManager> boosters =
        context.TryResolve<GameBoosters::BoosterManager>();
    sources.IsBoosterUnlimited = [boosters](std::string_view name) {
        const auto manager = boosters.lock();
        return manager && manager->IsUnlimited(name);
    };
    std::weak_ptr<const BusinessSystem::BusinessManager> businesses =
        context.TryResolve<BusinessSystem::BusinessManager>();
    sources.IsBusinessBought = [businesses](std::string_view name) {
        const auto manager = businesses.lock();
        // There are two ways to have no data: no manager, or a manager that returns null for this
        // name. Both end as not bought. The local manager keeps the service alive while the data
        // pointer is read.
        const auto* data = manager ? manager->GetBusinessData(name) : nullptr;
        return data != nullptr && data->IsBought;
    };
    std::weak_ptr<const GameCore::BestJobInfo> jobs = context.TryResolve<GameCore::BestJobInfo>();
    sources.IsJobReached = [jobs](std::string_view name) {
        const auto best = jobs.lock();
        // An empty best job means none has been recorded in this game, so no job counts as
        // reached. It is tested first, and the comparison by name runs only when there is a best
        // job to compare with.
        return best && !best->BestJobInCurrentGame().empty() && best->WasBetterOrEqualJobInCurrentGame(name);
    };
    std::weak_ptr<const GameCore::BestBalanceInfo> balance = context.TryResolve<GameCore::BestBalanceInfo>();
    sources.BestBalance = [balance] {
        const auto best = balance.lock();
        // Without the service the balance is a default-constructed BigNumber, so the callers get a
        // value in either case and need no null check.
        return best ? best->BestBalanceInCurrentGame() : ProjectUtils::BigNumber();
    };
    // These are snapshots: a collection that changes later does not alter the lists already handed
    // to the builder. Without the service both lists stay as GoalsSources creates them.
    if (const auto cars = context.TryResolve<GameCollection::CarsCollection>()) {
        sources.Cars = ToItems(cars->Get2DCollection());
        sources.UpgradedCars = ToItems(cars->Get3DCollection());
    }
    if (const auto houses = context.TryResolve<GameCollection::SimpleCollection>()) {
        sources.Houses = ToItems(houses->GetHouses());
    }
    // The adapter is created even when the record is missing, so Quests is never null after this
    // line. The missing record shows only as false and 0 in the adapter's answers.
    sources.Quests = std::make_shared<MetaQuestsProgress>(context.TryResolve<MetaGame::QuestsProgressInfo>());
    sources.HouseCollectionAvailable = GameCollection::CollectionInstaller::HouseCollectionAvailable;
    return sources;
}

// The transfers hold the layers and the rocket's way weakly, so they keep no service alive.
LayerOpener CreateLayerOpener(di::Container& context) {
    // The returned function owns just this weak pointer. If the manager is missing or gone by the
    // time a transfer is asked for, the call does nothing.
    std::weak_ptr<GameView::LayersManager> layers = context.TryResolve<GameView::LayersManager>();
    return [layers](GameView::GameLayer layer) {
        if (const auto manager = layers.lock()) {
            manager->OpenLocation(layer);
        }
    };
}

// Binds the pieces that show the house collection's goals and lead from a goal to the place where
// its task advances. It relies on GoalsList and GoalsTaskFormatter being available in the
// container when the factories run, and the order of the bindings within this function does not
// matter to them.
void BindHouseGoals(di::Container& container) {
    // The house collection is optional and comes through TryResolve, but the goals list is
    // dereferenced at once and therefore must exist.
    container.Bind<HouseItemsCollection>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<HouseItemsCollection>(
                context.TryResolve<GameCollection::SimpleCollection>(), *context.Resolve<GoalsList>());
        })
        .AsSingle();
    container.Bind<HouseItemTaskFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<HouseItemTaskFormatter>(context.Resolve<GoalsTaskFormatter>());
        })
        .AsSingle();
    // Collects the transfers and lockers bound below. It is bound under its own type and not as
    // ITaskTransfer, so ResolveAll does not find it among its own parts and cannot recurse into
    // it. A new kind of task is supported by binding another ITaskTransfer, without touching this
    // factory.
    container.Bind<HouseCollectionTaskTransfer>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<HouseCollectionTaskTransfer>(context.ResolveAll<ITaskTransfer>(),
                                                                 context.ResolveAll<ITaskTransferLocker>());
        })
        .AsSingle();
    // This transfer is driven by a table from event to layer, whereas the next two are each tied
    // to one task type and one fixed layer.
    container.Bind<ITaskTransfer>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameLayerEventTaskTransfer>(CreateLayerOpener(context),
                                                                HouseGoalsTables::EventToGameLayer());
        })
        .AsSingle();
    container.Bind<ITaskTransfer>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameLayerTaskTransfer<JobTask>>(CreateLayerOpener(context),
                                                                    GameView::GameLayer::Job);
        })
        .AsSingle();
    container.Bind<ITaskTransfer>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameLayerTaskTransfer<BusinessTask>>(CreateLayerOpener(context),
                                                                         GameView::GameLayer::Business);
        })
        .AsSingle();
    container.Bind<ITaskTransfer>()
        .FromMethod([](di::Container& context) {
            // The opener is captured weakly and locked at each call, so the transfer can outlive
            // the scene opener and then simply opens nothing.
            std::weak_ptr<MetaGame::IMetaSceneOpener> opener =
                context.TryResolve<MetaGame::IMetaSceneOpener>();
            return std::make_shared<MetaTaskTransfer<UpgradeAnyMetaQuestTask>>([opener] {
                if (const auto open = opener.lock()) {
                    open->OpenMetaScene();
                }
            });
        })
        .AsSingle();
    // Lockers are a separate set from the transfers. This one works from the mini-games' state and
    // a table from event to game, the next one from the guard of the meta scene.
    container.Bind<ITaskTransferLocker>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<MiniGameTransferLocker>(context.TryResolve<MiniGames::State>(),
                                                            HouseGoalsTables::EventToMiniGame());
        })
        .AsSingle();
    container.Bind<ITaskTransferLocker>()
        .FromMethod([](di::Container& context) {
            std::weak_ptr<const MetaGame::MetaGuard> guard = context.TryResolve<MetaGame::MetaGuard>();
            return std::make_shared<MetaTaskTransferLocker<UpgradeAnyMetaQuestTask>>([guard] {
                const auto meta = guard.lock();
                // Without a guard the scene counts as unavailable. The test for null comes first,
                // since the guard may be unbound or already destroyed.
                return meta && meta->IsMetaSceneAvailable();
            });
        })
        .AsSingle();
}

// Builds a reporter around the catalogue's event of that name. The event comes from the shared
// GoalsBuilder and is not created here, so the reporter works with what the catalogue provides
// under that name.
template <class TReporter>
std::shared_ptr<TReporter> ReporterOf(di::Container& context, std::string_view eventName) {
    return std::make_shared<TReporter>(context.Resolve<GoalsBuilder>()->GetEvent(eventName));
}

// Differs from ReporterOf in also passing the games whose wins matter, which lets several
// reporters of the same type serve different events.
std::shared_ptr<WinCardsEventReporter> WinCardsReporterOf(di::Container& context, std::string_view eventName,
                                                          std::vector<std::string> gameNames) {
    return std::make_shared<WinCardsEventReporter>(context.Resolve<GoalsBuilder>()->GetEvent(eventName),
                                                   std::move(gameNames));
}

// The deck bound for the game, found by its name.
std::shared_ptr<GuessCardFinishDeckEventReporter> FinishDeckReporterOf(di::Container& context,
                                                                       std::string_view gameName,
                                                                       std::string_view eventName) {
    // Stays null when no deck carries the name, and the reporter is then built with a null deck.
    // If two decks carried the same name, the first one resolved would be taken.
    std::shared_ptr<const GuessCardMiniGame::Deck> deck;
    for (const auto& candidate : context.ResolveAll<GuessCardMiniGame::Deck>()) {
        if (candidate && candidate->GameName() == gameName) {
            deck = candidate;
            break;
        }
    }
    return std::make_shared<GuessCardFinishDeckEventReporter>(
        std::string(gameName), std::move(deck), context.Resolve<GoalsBuilder>()->GetEvent(eventName));
}

}  // namespace

GoalLaunchGoal::GoalLaunchGoal(std::shared_ptr<const Goal> goal) : m_Goal(std::move(goal)) {
    // Checks the member and not the parameter, which has been moved from and is null by now. Name
    // and IsCompleted dereference the goal without a check of their own, so they depend on this
    // precondition.
    DebugUtils::Assert::IsTrue(m_Goal != nullptr);
}

void GoalsInstaller::InstallBindings(di::Container& container) {
    // The dispatcher is created without handlers, and this callback adds every bound IGoalsHandler
    // once the instance exists. Another listener for completed goals needs only its own
    // IGoalsHandler binding.
    container.Bind<GoalsDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, GoalsDispatcher& dispatcher) {
            for (auto& handler : context.ResolveAll<IGoalsHandler>()) {
                dispatcher.AddHandler(handler);
            }
        });
    container.Bind<IGoalsHandler>().To<StatisticsGoalsHandler>().AsSingle();
    // Bound as a single instance because the list, the reporters and the saver all resolve it.
    // CreateSources runs inside this factory, so the collection snapshots are taken when the
    // builder is first made.
    container.Bind<GoalsBuilder>()
        .FromMethod(
            [](di::Container& context) { return std::make_shared<GoalsBuilder>(CreateSources(context)); })
        .AsSingle();
    // Resolving the list brings the builder, the reward consumer and the dispatcher with its
    // handlers into being. The update dispatcher is optional and may arrive as null.
    container.Bind<GoalsList>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GoalsList>(
                context.Resolve<GoalsBuilder>()->GetGoals(), context.Resolve<RewardSystem::RewardConsumer>(),
                context.Resolve<GoalsDispatcher>(), context.TryResolve<ProjectUtils::UpdateDispatcher>());
        })
        .AsSingle();
    container.Bind<GoalsSelector>().AsSingle();

    container.Bind<GameCore::ICategoryItemsProcessor>()
        .FromMethod([](di::Container& context) {
            // One reporter serves every event filed under this name, because the catalogue can
            // hold several of them that differ in a further part, such as one for each job. The
            // other reporters here take a single event.
            auto reporter = std::make_shared<CoreItemsEventsReporter>();
            for (const auto& event :
                 context.Resolve<GoalsBuilder>()->GetEvents(EventsNames::ActivateCoreItem)) {
                reporter->AddEvent(event);
            }
            return reporter;
        })
        .AsSingle();
    container.Bind<BusinessSystem::IBusinessHandler>()
        .FromMethod([](di::Container& context) {
            return ReporterOf<UpgradeAnyBusinessEventReporter>(context, EventsNames::UpgradeAnyBusiness);
        })
        .AsSingle();
    using MiniGames::GamesNames;
    // The three card bindings overlap. A win in TwoCardsTickets is in the list of this reporter
    // and of the next one, so it can count for both WinInCardsGame and WinInTicketsTwoCardsGame,
    // but not for the stars event. TwoCardsCoins appears in this list alone.
    container.Bind<MiniGames::Cards::ICardsEventsHandler>()
        .FromMethod([](di::Container& context) {
            return WinCardsReporterOf(
                context, EventsNames::WinInCardsGame,
                {std::string(GamesNames::TwoCardsCoins), std::string(GamesNames::TwoCardsTickets),
                 std::string(GamesNames::TwoCardsStars)});
        })
        .AsSingle();
    container.Bind<MiniGames::Cards::ICardsEventsHandler>()
        .FromMethod([](di::Container& context) {
            return WinCardsReporterOf(context, EventsNames::WinInTicketsTwoCardsGame,
                                      {std::string(GamesNames::TwoCardsTickets)});
        })
        .AsSingle();
    container.Bind<MiniGames::Cards::ICardsEventsHandler>()
        .FromMethod([](di::Container& context) {
            return WinCardsReporterOf(context, EventsNames::WinInStarsTwoCardsGame,
                                      {std::string(GamesNames::TwoCardsStars)});
        })
        .AsSingle();
    container.Bind<BusinessSystem::IBusinessHandler>()
        .FromMethod([](di::Container& context) {
            return ReporterOf<BuyAnyBusinessManagerEventReporter>(context,
                                                                  EventsNames::BuyAnyBusinessManager);
        })
        .AsSingle();
    // The saver gets the events through GetEvents without a name, unlike the reporter of core
    // items, which asks for one name. It keeps the list weakly, so the list's lifetime rests with
    // its other holders.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GoalsStateSaver>(context.Resolve<GoalsList>(),
                                                     context.Resolve<GoalsBuilder>()->GetEvents());
        })
        .AsSingle();
    // One binding for each guessing game, since a reporter is tied to one deck and one event. The
    // game's name selects the deck and the event's name selects the counter, so the two arguments
    // must belong to the same game.
    container.Bind<GuessCardMiniGame::IGameHandler>()
        .FromMethod([](di::Container& context) {
            return FinishDeckReporterOf(context, GamesNames::GuessCardCoins,
                                        EventsNames::FinishDeckInGuessCardCoinsGame);
        })
        .AsSingle();
    container.Bind<GuessCardMiniGame::IGameHandler>()
        .FromMethod([](di::Container& context) {
            return FinishDeckReporterOf(context, GamesNames::GuessCardTickets,
                                        EventsNames::FinishDeckInGuessCardTicketsGame);
        })
        .AsSingle();
    container.Bind<SlotsIntegration::ISlotsHandler>()
        .FromMethod([](di::Container& context) {
            return ReporterOf<SlotsSpinEventReporter>(context, EventsNames::SlotsSpin);
        })
        .AsSingle();
    container.Bind<BankSystem::IBankHandler>()
        .FromMethod([](di::Container& context) {
            return ReporterOf<BankEventReporter>(context, EventsNames::OpenDeposit);
        })
        .AsSingle();

    // The main view's "Goals" marker and the house collection's.
    container.Bind<GameView::IGoalsMarkersInfo>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GoalsMarkersSet>(
                "Goals", context.Resolve<GoalsSelector>(),
                std::vector<GoalGroup>{GoalGroup::Main, GoalGroup::Global});
        })
        .AsCached();
    container.Bind<GameView::IGoalsMarkersInfo>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GoalsMarkersSet>("HouseCollection", context.Resolve<GoalsSelector>(),
                                                     std::vector<GoalGroup>{GoalGroup::HouseCollection});
        })
        .AsCached();

    // Find must return a goal here, because GoalLaunchGoal asserts that it is not null. Renaming
    // or removing this goal in the catalogue would break the launch condition.
    container.Bind<Meta::UI::ILaunchGoal>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GoalLaunchGoal>(
                context.Resolve<GoalsList>()->Find(GoalsNames::UpgradeExterior));
        })
        .AsSingle();

    // The house collection's goals as houses, and the way from each to where its task moves on.
    BindHouseGoals(container);
}

}  // namespace GoalsSystem
