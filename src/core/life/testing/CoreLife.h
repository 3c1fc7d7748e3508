/*
 * Builds a complete, playable game core without a window or a real device clock, and gives tests
 * direct access to its parts. Construction binds shared instances and installers into one
 * container, lets the container create its objects, then copies the resolved pointers into public
 * fields. A test next calls StartNewLife or Load, and moves time on either through Ticker with
 * frame seconds or through Loop day by day. Saving and loading run over the same handler lists, so
 * a saved state can be carried into a second, freshly built object. The game and character
 * records, the dispatcher and the clock are shared between the fields and the container, so a
 * change made on one side shows on the other.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"
#include "core/CharacterStateSaveHandler.h"
#include "core/GameInstaller.h"
#include "core/Root.h"
#include "core/analyzers/ItemsActivationAnalyzerInstaller.h"
#include "core/best/testing/BestRecordsInstaller.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/CoreItemsInstaller.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/GameItemsSettingsLibraryInstaller.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/dismissal/DependencySet.h"
#include "core/experience/Experience.h"
#include "core/items/CoreItemsFactoryInstaller.h"
#include "core/items/Dependency.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsSections.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarAnimationConfigurator.h"
#include "core/loop/CalendarReporter.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/MainInstaller.h"
#include "core/loop/SettingsReader.h"
#include "core/loop/Ticker.h"
#include "core/money/Balance.h"
#include "core/payments/PaymentsList.h"
#include "core/payments/PaymentsListProviderInstaller.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "core/welfare/WelfareInstaller.h"
#include "di/Container.h"
#include "engine/resources/Resources.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/BequestSettings.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStateSaveHandler.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "platform/testing/FakeClocks.h"

namespace GameCore::Testing {

// A fixed monthly gain of one kind, as a fed pet gives.
class FixedWelfareDynamic final : public IWelfareDynamic {
public:
    FixedWelfareDynamic(WelfareType type, double perMonth) : m_Type(type), m_PerMonth(perMonth) {}
    WelfareType Type() const override { return m_Type; }
    // The same number comes back whatever the date, age or current welfare, so an expected value
    // can be worked out by adding it as a constant each month. It is passed on as given, without
    // clamping.
    double GetPerMonthValue() const override { return m_PerMonth; }

private:
    WelfareType m_Type;
    double m_PerMonth;
};

// The life simulation core of one run of the game, composed through the container by the
// game's own installers in the order of the root list: catalogues, the items factory, the flat
// library, the best records, the core (root, chain, loop, save handlers, payments, welfare), the calendar
// reporter, payments services, the day clock and the activation warning. The frame's services the core needs
// are given as instances: the tables, the game and character records, the update dispatcher (which gets every
// bound priority observer, as the frame registers them) and the local clock.
class CoreLife {
public:
    // dataFolder: the game's data folder; extraDynamics: monthly influences beside the three
    // built-in decays.
    CoreLife(std::shared_ptr<platform::testing::FakeLocalClock> localClock,
             const std::filesystem::path& dataFolder,
             std::vector<std::shared_ptr<IWelfareDynamic>> extraDynamics = {})
        : CoreLife(std::move(localClock), std::make_shared<engine::Resources>(dataFolder),
                   std::move(extraDynamics)) {}

    // tables: where the balance tables are read; bindMore: bindings of other features, made after
    // the core's own and before the start-up creates its objects.
    CoreLife(std::shared_ptr<platform::testing::FakeLocalClock> localClock,
             std::shared_ptr<engine::Resources> tables,
             std::vector<std::shared_ptr<IWelfareDynamic>> extraDynamics = {},
             const std::function<void(di::Container&)>& bindMore = {})
        : LocalClock(std::move(localClock)), Resources(std::move(tables)) {
        // From here on the body reads the members LocalClock and Resources, because the parameters
        // they were built from have been moved from and are empty.
        Container.Bind<ProjectUtils::BalanceLoader>().FromInstance(
            std::make_shared<ProjectUtils::BalanceLoader>(Resources));
        Container.Bind<ProjectUtils::GameState>().FromInstance(State);
        Container.Bind<GameView::CharacterState>().FromInstance(Character);
        // The handler works on the same State object that is bound above and published as a field.
        // Pointing the State field at another object after construction would leave the handler
        // and the container with the old one.
        Container.Bind<SaveSystem::ISaveHandler>().FromInstance(
            std::make_shared<ProjectUtils::GameStateSaveHandler>(State, CountingRandom()));
        Container.Bind<SaveSystem::ISaveHandler>().FromInstance(
            std::make_shared<GameView::CharacterStateSaveHandler>(Character));
        Container.Bind<ProjectUtils::BequestSettings>().FromInstance(
            std::make_shared<ProjectUtils::BequestSettings>());
        // One object is bound under both its concrete type and its interface, so whoever asks for
        // either reaches the same dispatcher, and observers added through one see updates posted
        // through the other.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<platform::ILocalClock>().FromInstance(LocalClock);

        Container.Install<CoreItemsInstaller>();
        Container.Install<CoreItemsFactoryInstaller>();
        Container.Install<GameItemsSettingsLibraryInstaller>();
        Container.Install<BestRecordsInstaller>();
        Container.Install<GameInstaller>();
        // Each influence becomes one more binding of the same interface, next to those the
        // installers make. This has to come before ResolveNonLazy, which starts creating objects
        // from the bindings.
        for (const auto& dynamic : extraDynamics) {
            Container.Bind<IWelfareDynamic>().FromInstance(dynamic);
        }
        Container.Install<CalendarAnimationConfigurator>();
        Container.Install<PaymentsListProviderInstaller>();
        Container.Install<MainInstaller>();
        Container.Install<ItemsActivationAnalyzerInstaller>();
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call, so the hook runs just when a caller supplied it.
        if (bindMore) {
            bindMore(Container);
        }
        // Bindings end here and object creation begins. The Resolve calls below depend on
        // everything above being in place, so a new installer or instance belongs before this
        // line.
        Container.ResolveNonLazy();

        InventoryLibrary = Container.Resolve<CoreItems::InventoryLibrary>();
        JobLibrary = Container.Resolve<CoreItems::JobLibrary>();
        EducationLibrary = Container.Resolve<CoreItems::EducationLibrary>();
        Factory = Container.Resolve<ItemsFactory>();
        Settings = Container.Resolve<SettingsReader>();
        CoreRoot = Container.Resolve<GameCore::Root>();
        TheCalendar = Container.Resolve<Calendar>();
        TheBalance = Container.Resolve<Balance>();
        Life = Container.Resolve<LifeTime>();
        WelfareValues = Container.Resolve<WelfareGroup>();
        MainInventory = Container.Resolve<Inventory>();
        Experience = Container.Resolve<GameCore::Experience>();
        Dependency = Container.Resolve<DependencySet>();
        // The chain is fetched from CoreRoot and not from the container, so this line must stay
        // after the one that fills CoreRoot.
        Root = CoreRoot->GetItemsProcessor();
        Names = Container.Resolve<IItemsNameProcessor>();
        Payments = Container.Resolve<PaymentsSystem::PaymentsList>();
        Dynamic = Container.Resolve<WelfareDynamic>();
        Loop = Container.Resolve<GameLoop>();
        Reporter = Container.Resolve<CalendarReporter>();
        Executor = Container.Resolve<GameLoopExecutor>();
        Ticker = Container.Resolve<GameView::Ticker>();
        Analyzer = Container.Resolve<GameView::ItemsActivationAnalyzer>();
        for (const auto& observer :
             Container.ResolveAll<ProjectUtils::IUpdateDispatcher::IPriorityObserver>()) {
            // The dispatcher is handed a raw pointer, while the list keeps a shared one. That
            // keeps the observer alive for as long as it is registered here and lets the
            // destructor take out exactly the observers added in this loop.
            Dispatcher->AddObserver(observer.get());
            Observers.push_back(observer);
        }
        // The order in which the container returns the handlers is the order in which Save, Load
        // and Restart later visit them. The lists are taken once, so handlers bound afterwards
        // would not take part.
        Handlers = Container.ResolveAll<SaveSystem::ISaveHandler>();
        PostHandlers = Container.ResolveAll<SaveSystem::IPostSaveHandler>();
    }

    // The body runs before any member is destroyed, so Dispatcher and the observers still exist
    // here. The dispatcher is shared and may outlive this object if someone else holds it;
    // unregistering keeps it from calling observers that are gone.
    ~CoreLife() {
        for (const auto& observer : Observers) {
            Dispatcher->RemoveObserver(observer.get());
        }
    }
    // A copy would share the dispatcher and the observer list, and the first of the two to be
    // destroyed would unregister the observers of the other. Declaring these also leaves the class
    // without a move, so it is passed around by pointer.
    CoreLife(const CoreLife&) = delete;
    CoreLife& operator=(const CoreLife&) = delete;

    static constexpr double CriticalValue = WelfareInstaller::CriticalValue;
    // Repeatable game identifiers.
    static platform::RandomSource CountingRandom() {
        // The counter lives inside the returned lambda, so each source starts afresh: its first
        // calls give 1, 2, 3. Zero is not handed out at the start because the increment comes
        // before the return.
        return [next = std::uint64_t{0}]() mutable { return ++next; };
    }
    static constexpr double DayDuration = GameView::SettingsReader::GameDayDurationInSeconds;

    const std::shared_ptr<Welfare>& Health() const { return WelfareValues->Health(); }
    const std::shared_ptr<Welfare>& Happiness() const { return WelfareValues->Happiness(); }

    // Start-up on an empty save, then a new life, as the first launch does.
    void StartNewLife(const std::string& name, const std::string& model) {
        // Loading an empty object first takes every handler through its no-data path, including
        // OnLoaded, before Restart is called. The new character holds no items from this method;
        // tests take them afterwards.
        Load(SaveSystem::Json::object());
        SaveSystem::RestartSettings settings;
        settings.GameNumber = 1;
        settings.CharacterName = name;
        settings.CharacterModel = model;
        for (const auto& handler : Handlers) {
            handler->Restart(settings);
        }
        // This is a separate pass, so that OnRestarted runs when every save handler has already
        // been reset, whichever part it looks at.
        for (const auto& handler : PostHandlers) {
            handler->OnRestarted();
        }
    }

    SaveSystem::Json Save() const {
        // All handlers write into one container, whose root becomes the result. Post handlers take
        // no part in saving.
        SaveSystem::JsonWriteValueContainer container;
        for (const auto& handler : Handlers) {
            handler->Save(container);
        }
        return container.GetRoot();
    }

    void Load(const SaveSystem::Json& save) {
        const SaveSystem::JsonReadValueContainer container(save);
        for (const auto& handler : Handlers) {
            handler->Load(container);
        }
        // OnLoaded waits until all handlers have read their data. Merging the two loops would let
        // a post handler see some parts loaded and others still in their earlier state.
        for (const auto& handler : PostHandlers) {
            handler->OnLoaded();
        }
    }

    // The item of the category with the lowest monthly cost that asks for nothing (the first of
    // equal ones); empty when there is none.
    std::string CheapestItem(std::string_view category) const {
        CoreItems::InventoryItemPtr best;
        for (const auto& item : InventoryLibrary->GetItems(category)) {
            // Premium items and items with requirements are passed over. The rest are compared by
            // monthly payment plus one-time payment: 40 a month without a fee totals 40 and beats
            // 10 a month with a fee of 50, which totals 60. The strict comparison keeps the
            // earlier item on a tie.
            if (item->Requirements.Empty() && item->Section != ItemsDefinition::ItemsSections::Premium &&
                (!best || item->PaymentPerMonth + item->OneTimePayment <
                              best->PaymentPerMonth + best->OneTimePayment)) {
                best = item;
            }
        }
        // An empty name means that no item passed the filter, so callers need to check for it
        // before activating the result.
        return best ? best->Name : std::string();
    }

    // Declaration order matters. The fields down to Container are initialised before the
    // constructor body binds them, and since members are destroyed in reverse, the resolved
    // pointers and then the container let go before the records, dispatcher, tables and clock do.
    std::shared_ptr<platform::testing::FakeLocalClock> LocalClock;
    std::shared_ptr<engine::Resources> Resources;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<GameView::CharacterState> Character = std::make_shared<GameView::CharacterState>();
    di::Container Container;

    std::shared_ptr<CoreItems::InventoryLibrary> InventoryLibrary;
    std::shared_ptr<CoreItems::JobLibrary> JobLibrary;
    std::shared_ptr<CoreItems::EducationLibrary> EducationLibrary;
    std::shared_ptr<ItemsFactory> Factory;
    std::shared_ptr<SettingsReader> Settings;
    std::shared_ptr<GameCore::Root> CoreRoot;
    std::shared_ptr<Calendar> TheCalendar;
    std::shared_ptr<Balance> TheBalance;
    std::shared_ptr<LifeTime> Life;
    std::shared_ptr<WelfareGroup> WelfareValues;
    std::shared_ptr<Inventory> MainInventory;
    std::shared_ptr<GameCore::Experience> Experience;
    std::shared_ptr<DependencySet> Dependency;
    // The root chain.
    std::shared_ptr<SelectiveItemsProcessor> Root;
    std::shared_ptr<IItemsNameProcessor> Names;
    std::shared_ptr<PaymentsSystem::PaymentsList> Payments;
    std::shared_ptr<WelfareDynamic> Dynamic;
    // NextDay on the loop plays a day directly, without frames, which suits runs over a whole
    // life.
    std::shared_ptr<GameLoop> Loop;
    std::shared_ptr<CalendarReporter> Reporter;
    std::shared_ptr<GameLoopExecutor> Executor;
    // Update takes elapsed seconds and plays days through the frame path; the ten-year tests feed
    // it four frames of 0.25 for each day.
    std::shared_ptr<GameView::Ticker> Ticker;
    std::shared_ptr<GameView::ItemsActivationAnalyzer> Analyzer;

    std::vector<std::shared_ptr<ProjectUtils::IUpdateDispatcher::IObserver>> Observers;
    std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> Handlers;
    std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>> PostHandlers;
};

}  // namespace GameCore::Testing
