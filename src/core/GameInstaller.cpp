/*
 * Wires the core game into the container. The subsystem installers run first, then Root is bound
 * as a single object, and the fire processor, items processor and game loop are taken from it, so
 * whoever resolves them shares Root's own. Reporters and name processors are wrapped in decorators
 * on the way. Three small installer classes do their work in their constructors: the container
 * hands them the collected components, and they register these with Root or the game loop.
 */
#include "core/GameInstaller.h"

#include "core/catalogue/BalanceConfigurator.h"
#include "core/dismissal/DismissalInstaller.h"
#include "core/experience/ExperienceInstaller.h"
#include "core/experience/ExperienceReporterDecorator.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IDefaultItemsProcessor.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/IPremiumItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsInstaller.h"
#include "core/items/processors/ItemsNameProcessor.h"
#include "core/items/processors/NotLowerItemsProcessor.h"
#include "core/items/processors/PostingItemsNameProcessor.h"
#include "core/items/processors/PremiumItemsNameProcessor.h"
#include "core/loop/CalendarInstaller.h"
#include "core/money/MoneyInstaller.h"
#include "core/payments/PaymentsInstaller.h"
#include "core/quit/QuitInstaller.h"
#include "core/scheduler/SchedulerInstaller.h"
#include "core/welfare/WelfareDecayRemoteBalanceValidator.h"
#include "core/welfare/WelfareInstaller.h"

namespace GameCore {

// Registers the processors in the order of the two lists; an empty list adds nothing. The category
// is asked for once, here, so a later change of a processor's answer wouldn't move it.
GameInstaller::ItemsProcessorsInstaller::ItemsProcessorsInstaller(
    const std::shared_ptr<Root>& root,
    const std::vector<std::shared_ptr<ICategoryItemsProcessor>>& categoryProcessors,
    const std::vector<std::shared_ptr<IDefaultItemsProcessor>>& defaultProcessors) {
    for (const auto& processor : categoryProcessors) {
        root->AddItemsProcessorComponent(processor->Category(), processor);
    }
    for (const auto& processor : defaultProcessors) {
        root->AddDefaultItemsProcessorComponent(processor);
    }
}

// Adds the components in list order, which follows from how the container collects them.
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

void GameInstaller::InstallBindings(di::Container& container) {
    container.Install<MoneyInstaller>();
    container.Install<CalendarInstaller>();
    container.Install<ExperienceInstaller>();
    container.Install<WelfareInstaller>();
    container.Install<DismissalInstaller>();
    container.Install<ItemsInstaller>();
    container.Install<QuitInstaller>();
    container.Install<PaymentsInstaller>();
    container.Install<SchedulerInstaller>();

    container.Bind<Root>().AsSingle();
    // Resolving the interface gives the decorated reporter, while Root's getter still gives the
    // bare one. Code that needs the decorator's behaviour must go through the container.
    container.Bind<IExperienceReporter>().FromMethod(&CreateExperienceReporter).AsSingle();
    container.Bind<IFireProcessor>()
        .FromMethod([](di::Container& context) { return context.Resolve<Root>()->GetFireProcessor(); })
        .AsSingle();
    container.Bind<IItemsProcessor>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IItemsProcessor> {
            // The lambda's return type is spelled out so that it yields a pointer to the
            // interface, whatever pointer type the getter returns.
            return context.Resolve<Root>()->GetItemsProcessor();
        })
        .AsSingle();
    container.Bind<GameLoop>()
        .FromMethod([](di::Container& context) { return context.Resolve<Root>()->GetGameLoop(); })
        .AsSingle();
    container.Bind<IItemsNameProcessor>().FromMethod(&CreateItemsNameProcessor).AsSingle();
    container.Bind<IPremiumItemsNameProcessor>().FromMethod(&CreatePremiumItemsNameProcessor).AsSingle();

    // These three are wanted only for what their constructors do. NonLazy makes them without
    // anyone asking; otherwise nothing would be registered until something resolved them.
    container.Bind<ItemsProcessorsInstaller>().AsSingle().NonLazy();
    container.Bind<GameComponentsInstaller>().AsSingle().NonLazy();
    container.Bind<GameOverHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([](di::Container&) {
            // Needs nothing from the container, only the balance key it is to check, copied into a
            // string of its own.
            return std::make_shared<WelfareDecayRemoteBalanceValidator>(
                std::string(ProjectUtils::BalanceConfigurator::WelfareDecay));
        })
        .AsSingle();
}

// Resolving the reporter also makes Root and needs the update dispatcher, so both must be bound by
// the time it is first asked for.
std::shared_ptr<IExperienceReporter> GameInstaller::CreateExperienceReporter(di::Container& context) {
    return std::make_shared<ExperienceReporterDecorator>(context.Resolve<Root>()->GetExperienceReporter(),
                                                         context.Resolve<ProjectUtils::UpdateDispatcher>());
}

// Built from the inside out: the inner processor works with the items factory and Root's items
// processor, and the posting one around it adds the update dispatcher. Callers see only the outer
// one.
std::shared_ptr<IItemsNameProcessor> GameInstaller::CreateItemsNameProcessor(di::Container& context) {
    return std::make_shared<PostingItemsNameProcessor>(
        std::make_shared<ItemsNameProcessor>(context.Resolve<IItemsFactory>(),
                                             context.Resolve<Root>()->GetItemsProcessor()),
        context.Resolve<ProjectUtils::UpdateDispatcher>());
}

// Differs from the plain name processor in two ways: it uses Root's premium items processor,
// wrapped in one that also consults the inventory, and it isn't wrapped for posting, so it needs
// no dispatcher.
std::shared_ptr<IPremiumItemsNameProcessor> GameInstaller::CreatePremiumItemsNameProcessor(
    di::Container& context) {
    return std::make_shared<PremiumItemsNameProcessor>(
        context.Resolve<IItemsFactory>(),
        std::make_shared<NotLowerItemsProcessor>(context.Resolve<Inventory>(),
                                                 context.Resolve<Root>()->GetPremiumItemsProcessor()));
}

}  // namespace GameCore
