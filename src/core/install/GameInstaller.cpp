/*
 * Wires the core's objects into the container and connects them to the root. Most bindings are
 * recipes that run when a type is first resolved; the factory methods further down serve the
 * objects that need values or parts of other objects. The root owns the item chain, the fire
 * processor and the game loop, and the container hands out those same objects. Three collector
 * classes then push the separately bound hooks, day components and game-over handlers into the
 * root and its loop.
 */
#include "core/install/GameInstaller.h"

#include "core/catalogue/BalanceLoader.h"
#include "core/dismissal/FireStateSaveHandler.h"
#include "core/experience/ExperienceSaveHandler.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsNameProcessor.h"
#include "core/items/ItemsNames.h"
#include "core/loop/CalendarSaveHandler.h"
#include "core/loop/GameOver.h"
#include "core/money/BalanceSaveHandler.h"
#include "core/payments/IncomeComponent.h"
#include "core/payments/InventoryPaymentsList.h"
#include "core/quit/QuitEducationProcessor.h"
#include "core/quit/QuitJobProcessor.h"
#include "core/quit/Refound.h"
#include "core/quit/SellItemsProcessor.h"
#include "core/quit/SellItemsStateResolver.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameSchedulerSaveHandler.h"
#include "core/welfare/WelfareDecay.h"

namespace GameCore {

using PaymentsSystem::IPaymentsList;
using PaymentsSystem::PaymentType;

// The constructor does all the work: after it the hooks sit in the root, and the collector itself
// keeps nothing. The vectors hold what was bound under the two interfaces, so a feature adds a
// hook by binding it and not by touching this class.
GameInstaller::ItemsProcessorsInstaller::ItemsProcessorsInstaller(
    const std::shared_ptr<Root>& root,
    const std::vector<std::shared_ptr<ICategoryItemsProcessor>>& categoryProcessors,
    const std::vector<std::shared_ptr<IDefaultItemsProcessor>>& defaultProcessors) {
    for (const auto& processor : categoryProcessors) {
        // The hook names its own category, which decides the chain it joins.
        root->AddItemsProcessorComponent(processor->Category(), processor);
    }
    for (const auto& processor : defaultProcessors) {
        root->AddDefaultItemsProcessorComponent(processor);
    }
}

// Components are added in the order of the injected vector, after whatever the loop already holds.
GameInstaller::GameComponentsInstaller::GameComponentsInstaller(
    const std::shared_ptr<GameLoop>& gameLoop,
    const std::vector<std::shared_ptr<GameLoop::IComponent>>& components) {
    for (const auto& component : components) {
        gameLoop->AddComponent(component);
    }
}

GameInstaller::GameOverHandlersInstaller::GameOverHandlersInstaller(
    const std::shared_ptr<GameLoop>& gameLoop,
    const std::vector<std::shared_ptr<GameLoop::IGameOverHandler>>& handlers) {
    for (const auto& handler : handlers) {
        gameLoop->AddGameOverHandler(handler);
    }
}

// Bindings made under one interface, such as ISaveHandler or GameLoop::IComponent, add up and do
// not replace each other. That is why the same interface turns up several times below.
void GameInstaller::InstallBindings(di::Container& container) {
    container.Bind<SettingsReader>().FromMethod(&CreateSettingsReader).AsSingle();
    container.Bind<Root>().AsSingle();

    // The order they run in is the game's save order, wherever they are bound.
    container.Bind<SaveSystem::ISaveHandler>().To<BalanceSaveHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<CalendarSaveHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<ExperienceSaveHandler>().AsSingle();
    // Made by a method because the handler takes health and happiness, which are parts of
    // WelfareGroup and have no binding of their own here.
    container.Bind<SaveSystem::ISaveHandler>().FromMethod(&CreateWelfareSaveHandler).AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<FireStateSaveHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().FromMethod(&CreateItemsSaveHandler).AsSingle();

    container.Bind<GameLoop::IGameOverHandler>().To<GameOverHandler>().AsSingle();

    // One object serves under both its own type and the interface, so a change made through
    // Balance is seen by users of IBalance. Calendar below works the same way with ICurrentDate.
    container.Bind<Balance, IBalance>().To<Balance>().AsSingle();
    container.Bind<LifeTime>().AsSingle();
    container.Bind<Calendar, ICurrentDate>().To<Calendar>().AsSingle();
    container.Bind<Inventory>().AsSingle();
    container.BindInterfacesAndSelfTo<Experience>().AsSingle();
    container.Bind<Refound>().AsSingle();
    container.Bind<FireState>().AsSingle().WithArguments(SafePeriods);
    container.BindInterfacesAndSelfTo<DependencySet>().AsSingle();
    container.Bind<WelfareGroup>().AsSingle();

    container.Bind<IExperienceReporter>().FromMethod(&CreateExperienceReporter).AsSingle();
    // The next bindings hand out objects the root already has. Binding the types directly would
    // create a second processor or loop that the root knows nothing about.
    container.Bind<IFireProcessor>()
        .FromMethod([](di::Container& context) { return context.Resolve<Root>()->GetFireProcessor(); })
        .AsSingle();
    // The return type is spelled out so that the lambda yields the interface pointer whatever type
    // the getter returns.
    container.Bind<IItemsProcessor>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IItemsProcessor> {
            return context.Resolve<Root>()->GetItemsProcessor();
        })
        .AsSingle();
    container.Bind<GameLoop>()
        .FromMethod([](di::Container& context) { return context.Resolve<Root>()->GetGameLoop(); })
        .AsSingle();
    container.Bind<InventoryGroup>().FromMethod([] { return std::make_shared<InventoryGroup>(); }).AsSingle();
    container.Bind<IItemsNameProcessor>().FromMethod(&CreateItemsNameProcessor).AsSingle();
    container.Bind<IPremiumItemsNameProcessor>().FromMethod(&CreatePremiumItemsNameProcessor).AsSingle();
    // With the multiplier of 0.5, an item with a one-time price of 1000 gives back 500.
    container.Bind<SellItemsProcessor>().AsSingle().WithArguments(SellRefoundMultiplier);
    container.Bind<SellItemsStateResolver>().AsSingle();
    container.Bind<QuitEducationProcessor>().AsSingle();
    container.Bind<QuitJobProcessor>().AsSingle();

    // Nothing in this installer resolves the three collectors, so they are marked NonLazy to be
    // built anyway. Without that their constructors would not run, and the bound hooks, components
    // and handlers would not reach the root.
    container.Bind<ItemsProcessorsInstaller>().AsSingle().NonLazy();
    container.Bind<GameComponentsInstaller>().AsSingle().NonLazy();
    container.Bind<GameOverHandlersInstaller>().AsSingle().NonLazy();

    // A single method returns all the payment lists, so their number follows the category table
    // and not the number of bindings here.
    container.Bind<IPaymentsList>().FromMethodMultiple(&CreatePaymentsLists).AsCached();
    // Reaches the loop through GameComponentsInstaller, which receives the components bound under
    // this interface. The scheduler's component below takes the same path.
    container.Bind<GameLoop::IComponent>().To<IncomeComponent>().AsSingle();

    // Bound under its own type and not as an IWelfareDynamic. It gathers the bindings of that
    // interface, so it would otherwise have to collect itself.
    container.Bind<WelfareDynamic>().FromMethod(&CreateWelfareDynamic).AsSingle();
    container.Bind<IWelfareDynamic>().FromMethod(&CreateLifeMonthlyDecay).AsCached();
    container.Bind<IWelfareDynamic>().FromMethod(&CreateHealthMonthlyDecay).AsCached();
    container.Bind<IWelfareDynamic>().FromMethod(&CreateHappinessMonthlyDecay).AsCached();

    container.Bind<GameScheduler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<GameSchedulerSaveHandler>().AsSingle();
    container.Bind<GameTimersDispatcher>().AsSingle();
    container.Bind<GameLoop::IComponent>().To<SchedulerGameComponent>().AsSingle();

    // This one instance is shared: the payment lists read the dates in it, and the activation save
    // handler stores and restores them.
    container.Bind<ActivationTime>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ActivationTime>(context.Resolve<ICurrentDate>());
        })
        .AsSingle();
    // Shared by the save handler and PrevPaymentCalculator. The calculator removes records once it
    // has charged them, and the next save has to see that, so both must hold the same object.
    container.Bind<PrevPaymentInfo>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrevPaymentInfo>(context.Resolve<ICurrentDate>());
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ActivationTimeSaveHandler>(context.Resolve<ActivationTime>(),
                                                               context.Resolve<Inventory>(),
                                                               context.Resolve<PrevPaymentInfo>());
        })
        .AsSingle();
    container.Bind<ExperienceReportSchedule>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<ExperienceReportSchedulePostSaveHandler>().AsSingle();
    container.Bind<PrevPaymentCalculator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrevPaymentCalculator>(context.Resolve<PrevPaymentInfo>(),
                                                           context.Resolve<IItemsFactory>());
        })
        .AsSingle();
}

// There are no built-in defaults: the settings come entirely from the welfare decay table, which
// the loader has to deliver.
std::shared_ptr<SettingsReader> GameInstaller::CreateSettingsReader(di::Container& context) {
    return SettingsReader::FromTable(*context.Resolve<ProjectUtils::BalanceLoader>()->LoadCSV(
        ProjectUtils::BalanceConfigurator::WelfareDecay));
}

std::shared_ptr<WelfareSaveHandler> GameInstaller::CreateWelfareSaveHandler(di::Container& context) {
    // Health and happiness come from the single WelfareGroup, so the handler works on the same
    // objects that the decay factories below pass on.
    const auto welfare = context.Resolve<WelfareGroup>();
    return std::make_shared<WelfareSaveHandler>(context.Resolve<LifeTime>(), welfare->Health(),
                                                welfare->Happiness(), context.Resolve<SettingsReader>());
}

std::shared_ptr<ItemsSaveHandler> GameInstaller::CreateItemsSaveHandler(di::Container& context) {
    return std::make_shared<ItemsSaveHandler>(context.Resolve<Inventory>(), context.Resolve<IDependencySet>(),
                                              context.Resolve<IItemsFactory>(),
                                              context.Resolve<IItemsProcessor>());
}

// Users of IExperienceReporter get the decorator, which also holds the update dispatcher; the root
// still hands out its bare reporter.
std::shared_ptr<IExperienceReporter> GameInstaller::CreateExperienceReporter(di::Container& context) {
    return std::make_shared<ExperienceReporterDecorator>(context.Resolve<Root>()->GetExperienceReporter(),
                                                         context.Resolve<ProjectUtils::UpdateDispatcher>());
}

// Two layers: the inner processor has the item factory and the root's item chain, and the outer
// one, which callers receive, adds the update dispatcher.
std::shared_ptr<IItemsNameProcessor> GameInstaller::CreateItemsNameProcessor(di::Container& context) {
    return std::make_shared<PostingItemsNameProcessor>(
        std::make_shared<ItemsNameProcessor>(context.Resolve<IItemsFactory>(),
                                             context.Resolve<Root>()->GetItemsProcessor()),
        context.Resolve<ProjectUtils::UpdateDispatcher>());
}

// Uses the root's premium processor and not the ordinary chain. It is wrapped in a
// NotLowerItemsProcessor, which is given the inventory as well.
std::shared_ptr<IPremiumItemsNameProcessor> GameInstaller::CreatePremiumItemsNameProcessor(
    di::Container& context) {
    return std::make_shared<PremiumItemsNameProcessor>(
        context.Resolve<IItemsFactory>(),
        std::make_shared<NotLowerItemsProcessor>(context.Resolve<Inventory>(),
                                                 context.Resolve<Root>()->GetPremiumItemsProcessor()));
}

// Goes through the category table twice to group the lists. If the table held A (Income), B
// (Newest), C (Expenses) and D (Income), the result would be A, D, B, C. A category with none of
// these three payment kinds gets no list.
std::vector<std::shared_ptr<IPaymentsList>> GameInstaller::CreatePaymentsLists(di::Container& context) {
    using ItemsDefinition::CategoryPayment;
    // Resolved once and shared by all the lists, so they work on the live dates and inventory and
    // not on copies.
    const auto times = context.Resolve<ActivationTime>();
    const auto inventory = context.Resolve<Inventory>();
    std::vector<std::shared_ptr<IPaymentsList>> sources;
    // Incomes first, then the expenses, each in the category table's order.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (info.Payment == CategoryPayment::Income) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
                times, inventory, PaymentType::MonthlyIncome, std::string(info.Name)));
        }
    }
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // Only the last item of such a category pays. When a newer item takes over,
        // ActivationTimeItemsProcessor records the one before it, so that its part of the month
        // can still be charged.
        if (info.Payment == CategoryPayment::Newest) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryLastItemPaymentsList>(
                times, inventory, PaymentType::Expenses, std::string(info.Name)));
        } else if (info.Payment == CategoryPayment::Expenses) {
            sources.push_back(std::make_shared<PaymentsSystem::InventoryPaymentsList>(
                times, inventory, PaymentType::Expenses, std::string(info.Name)));
        }
    }
    return sources;
}

// Both sets are collected when this method runs, so a dynamic or booster bound later is not
// included. No booster is bound in this installer; they come from other features.
std::shared_ptr<WelfareDynamic> GameInstaller::CreateWelfareDynamic(di::Container& context) {
    return std::make_shared<WelfareDynamic>(context.ResolveAll<IWelfareDynamic>(),
                                            context.ResolveAll<IWelfareBooster>(), CriticalValue);
}

// Life energy falls faster as health fails; health as happiness fails, and happiness as health
// fails.
std::shared_ptr<IWelfareDynamic> GameInstaller::CreateLifeMonthlyDecay(di::Container& context) {
    // WelfareType tells which value decays, and the third argument is the value that drives the
    // speed. LifeTime is passed to all three decays, also where life energy is not the one that
    // falls.
    return std::make_shared<WelfareDecay>(
        WelfareType::LifeTime, context.Resolve<LifeTime>(), context.Resolve<WelfareGroup>()->Health(),
        context.Resolve<SettingsReader>()->GetLifePerMonthDecay(), CriticalValue);
}

std::shared_ptr<IWelfareDynamic> GameInstaller::CreateHealthMonthlyDecay(di::Container& context) {
    // Health and happiness drive each other, so each of the two factories passes the other's
    // value. Swapping them would make a value depend on itself.
    return std::make_shared<WelfareDecay>(
        WelfareType::Health, context.Resolve<LifeTime>(), context.Resolve<WelfareGroup>()->Happiness(),
        context.Resolve<SettingsReader>()->GetHealthPerMonthDecayPeriods(), CriticalValue);
}

std::shared_ptr<IWelfareDynamic> GameInstaller::CreateHappinessMonthlyDecay(di::Container& context) {
    return std::make_shared<WelfareDecay>(
        WelfareType::Happiness, context.Resolve<LifeTime>(), context.Resolve<WelfareGroup>()->Health(),
        context.Resolve<SettingsReader>()->GetHappinessPerMonthDecay(), CriticalValue);
}

}  // namespace GameCore
