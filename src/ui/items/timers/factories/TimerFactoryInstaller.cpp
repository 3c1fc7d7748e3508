/*
 * Binds two levels of timer factory. One takes an item record and chooses by its category; the
 * other takes a name, sending category tags to lasting category timers and other names through the
 * library to the first. The category timers are also handed to the TimerUpdator, which refreshes
 * them on its updates.
 */
#include "ui/items/timers/factories/TimerFactoryInstaller.h"

#include <string>

#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Library.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/experience/ExperienceReporter.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/CategoryInfo.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/NextJobDetector.h"
#include "ui/items/actions/ItemRewardsInstaller.h"
#include "ui/items/timers/CoreItemCategoryCooldownTimer.h"
#include "ui/items/timers/JobCategoryTimer.h"
#include "ui/items/timers/LongestCategoryTimer.h"
#include "ui/items/timers/factories/AggregateItemTimerFactory.h"
#include "ui/items/timers/factories/AggregateTimerFactory.h"
#include "ui/items/timers/factories/EducationItemTimerFactory.h"
#include "ui/items/timers/factories/InventoryItemTimerFactory.h"
#include "ui/items/timers/factories/ItemTimerFactoryAdapter.h"
#include "ui/items/timers/factories/JobItemTimerFactory.h"

namespace TimerView {

namespace {

// An aliasing pointer: it points at the Temporal member but shares ownership of the whole group,
// so the group lives as long as a factory or timer uses the inventory, and nothing is copied.
std::shared_ptr<const GameCore::Inventory> Temporal(const std::shared_ptr<GameCore::InventoryGroup>& group) {
    return std::shared_ptr<const GameCore::Inventory>(group, &group->Temporal);
}

// The same aliasing for Main, where jobs are looked for; courses use Temporal.
std::shared_ptr<const GameCore::Inventory> Main(const std::shared_ptr<GameCore::InventoryGroup>& group) {
    return std::shared_ptr<const GameCore::Inventory>(group, &group->Main);
}

// The controller is asked for with TryResolve because the factory accepts a null one, while it
// asserts the cooldown.
std::shared_ptr<InventoryItemTimerFactory> CreateInventoryFactory(di::Container& context) {
    return std::make_shared<InventoryItemTimerFactory>(
        context.Resolve<ItemsCooldown::Cooldown>(), context.TryResolve<ItemsCooldown::CooldownController>());
}

}  // namespace

// Lets each category timer choose its current timer again. Item timers are not listed, as they
// work out their values when asked.
void TimerFactoryInstaller::TimerUpdator::OnUpdate() {
    for (const auto& timer : m_Timers) {
        timer->Update();
    }
}

std::shared_ptr<IItemTimerFactory> TimerFactoryInstaller::CreateItemTimerFactory(di::Container& context) {
    auto group = context.Resolve<GameCore::InventoryGroup>();
    auto experience = context.Resolve<GameCore::IExperienceReporter>();
    // Built without a default, so a category left out of the loop gives no timer.
    auto factory = std::make_shared<AggregateItemTimerFactory>();
    auto education = std::make_shared<EducationItemTimerFactory>(experience, Temporal(group));
    auto jobs = std::make_shared<JobItemTimerFactory>(context.Resolve<CoreItems::JobLibrary>(), experience,
                                                      Main(group));
    auto inventory = CreateInventoryFactory(context);
    // One factory serves all categories of its kind, as none of them keeps anything per category.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        const std::string category(info.Name);
        switch (info.Kind) {
            case ItemsDefinition::CategoryKind::Education:
                factory->SetFactory(category, education);
                break;
            case ItemsDefinition::CategoryKind::Job:
                factory->SetFactory(category, jobs);
                break;
            case ItemsDefinition::CategoryKind::Inventory:
                factory->SetFactory(category, inventory);
                break;
            default:
                break;
        }
    }
    return factory;
}

std::shared_ptr<ITimerFactory> TimerFactoryInstaller::CreateTimerFactory(di::Container& context) {
    auto library = context.Resolve<GameItemsSettings::Library>();
    auto group = context.Resolve<GameCore::InventoryGroup>();
    auto experience = context.Resolve<GameCore::IExperienceReporter>();
    auto cooldown = context.Resolve<ItemsCooldown::Cooldown>();
    auto inventoryLibrary = context.Resolve<CoreItems::InventoryLibrary>();
    auto updator = context.Resolve<TimerUpdator>();

    // The default path for names that are not category tags: library record first, then the bound
    // per-item factory.
    auto factory = std::make_shared<AggregateTimerFactory>(
        std::make_shared<ItemTimerFactoryAdapter>(library, context.Resolve<IItemTimerFactory>()));
    // The category timer is registered as the factory of its own tag, which is why asking for a
    // tag twice gives the same object. Update runs first so that it has made its choice before it
    // is shared, and the move comes last because it empties the pointer that Add needs.
    auto add = [&](const std::string& name, std::shared_ptr<CategoryTimer> timer) {
        timer->Update();
        updator->Add(timer);
        factory->SetFactory(name, std::move(timer));
    };
    // Shared by the inventory categories. It goes straight to the cooldown factory, without the
    // choice by category that the default path makes.
    auto cooldownTimers = std::make_shared<ItemTimerFactoryAdapter>(library, CreateInventoryFactory(context));
    // A timer per list: a group of inventory categories shares its head's.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (!info.Group.empty()) {
            continue;
        }
        const std::string category(info.Name);
        if (info.Kind == ItemsDefinition::CategoryKind::Education) {
            // The same Temporal inventory supplies the list of courses and the timers' own check,
            // so a listed course also counts as held.
            add(category,
                std::make_shared<LongestCategoryTimer>(
                    std::make_shared<ItemTimerFactoryAdapter>(
                        library, std::make_shared<EducationItemTimerFactory>(experience, Temporal(group))),
                    Temporal(group), category));
        } else if (info.Kind == ItemsDefinition::CategoryKind::Job) {
            // No category is passed on: this timer follows the one current job given by the
            // detector, not the items under a tag.
            add(category, std::make_shared<JobCategoryTimer>(
                              library,
                              std::make_shared<JobItemTimerFactory>(context.Resolve<CoreItems::JobLibrary>(),
                                                                    experience, Main(group)),
                              context.Resolve<GameCore::NextJobDetector>()));
        } else if (info.Kind == ItemsDefinition::CategoryKind::Inventory) {
            // Goes with the skip above: the head is given its whole group, so its timer can answer
            // for the categories that got none.
            add(category, std::make_shared<CoreItemCategoryCooldownTimer>(
                              cooldownTimers, inventoryLibrary, cooldown,
                              ItemsDefinition::ItemsCategory::GetGroup(category)));
        }
    }
    return factory;
}

// The two factory methods are handed over by address, not called here, so they can resolve types
// bound further down.
void TimerFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<IItemTimerFactory>().FromMethod(&CreateItemTimerFactory).AsSingle();
    // The single instance matters: a second run of CreateTimerFactory would add another set of
    // category timers to the updator.
    container.Bind<ITimerFactory>().FromMethod(&CreateTimerFactory).AsSingle();
    container.Bind<TimerProviderBehaviour::IFactory>().To<TimerFactoryAdapter>().AsSingle();
    // Bound as itself for CreateTimerFactory and under its interfaces too, as one instance, so the
    // updator that is filled is also the one reached through them.
    container.BindInterfacesAndSelfTo<TimerUpdator>().AsSingle();
    // The speed-up infos and quit grants of the job and course cells go with their timers.
    container.Install<ItemsView::ItemRewardsInstaller>();
}

}  // namespace TimerView
