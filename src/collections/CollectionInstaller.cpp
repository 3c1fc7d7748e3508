/*
 * Registers the car, house and yacht collections with the container and builds the objects that
 * need table data, constants or optional services. InstallBindings records the bindings; the
 * factories above it receive the container as their context and resolve their own inputs from it.
 * Balance tables become items, items become one shared collection, and star counts are passed to
 * the stars catalogue on the way. Handlers bound under a common interface are gathered by the
 * dispatchers once those are created. The car screens and the yacht add their own bindings to the
 * same container at the end.
 */
#include "collections/CollectionInstaller.h"

#include <chrono>
#include <string>
#include <vector>

#include "collections/cars/cards/CarMiniGameController.h"
#include "collections/cars/catalogue/CarsCollectionRemoteBalanceValidator.h"
#include "collections/cars/catalogue/ItemsReader.h"
#include "collections/cars/garage/GarageScene.h"
#include "collections/cars/garage/GarageSceneBuilder.h"
#include "collections/cars/guards/CollectionGuard.h"
#include "collections/cars/guards/CollectionGuardAdapters.h"
#include "collections/cars/guards/HouseCollectionUnlocker.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CarsCollectionSaveHandler.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "collections/cars/purchase/BigWinCollectionHandler.h"
#include "collections/cars/purchase/CarsRewardCollection.h"
#include "collections/cars/purchase/SoftCurrencyPurchaser.h"
#include "collections/cars/screens/CarsScreensInstaller.h"
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatistics.h"
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatisticsSaveHandler.h"
#include "collections/cars/statistics/AppsFlyerStatisticsCollectionHandler.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "collections/cars/status/BuyStatusNotificator.h"
#include "collections/cars/status/SellStatusManager.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/cars/upgrade/CarCooldownActivator.h"
#include "collections/cars/upgrade/CarCooldownSpeedUp.h"
#include "collections/cars/upgrade/CarServerTimer.h"
#include "collections/cars/upgrade/CarUpgradeHandler.h"
#include "collections/cars/upgrade/CooldownSaveHandler.h"
#include "collections/houses/CooldownStateSaveHandler.h"
#include "collections/houses/HouseBuyer.h"
#include "collections/houses/HouseCollectionRemoteBalanceValidator.h"
#include "collections/houses/HouseCollectionShowGuard.h"
#include "collections/houses/HouseCooldown.h"
#include "collections/houses/SaveHandler.h"
#include "collections/houses/SimpleCollectionActivator.h"
#include "collections/houses/SimpleCollectionSaveHandler.h"
#include "collections/houses/SimpleItemsReader.h"
#include "collections/houses/view/HouseScreens.h"
#include "collections/houses/view/HouseTemplates.h"
#include "collections/transfer/Transfer.h"
#include "collections/transfer/UnlockInfoFormatter.h"
#include "collections/transfer/UnlockProgress.h"
#include "collections/yacht/YachtInstaller.h"
#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/payments/ICarsCollection.h"
#include "core/requirements/ICarsCollection.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "engine/Log.h"
#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "rewards/seams/ICarsRewardCollection.h"
#include "shell/dialogs/standard/InfoDialogSettings.h"
#include "util/bundles/IRemoteBalanceValidator.h"
#include "util/localization/Localization.h"

namespace GameCollection {

using ProjectUtils::BalanceConfigurator;

// Filling the stars catalogue is a side effect of building the collection, so the upgraded cars'
// counts are not set from here until the collection is first created.
std::shared_ptr<CarsCollection> CollectionInstaller::CreateCollection(di::Container& context) {
    ItemsReader reader(
        context.Resolve<ProjectUtils::BalanceLoader>()->LoadCSV(BalanceConfigurator::Collection),
        SellCostMultiplier);
    std::vector<ItemPtr> items;
    // A false result only logs a warning: whatever the reader has put into the list still becomes
    // the collection, which may therefore be shorter than the table.
    if (!reader.Read(items)) {
        engine::Log::Warning("The table CarsCollection has rows that cannot be read; they are left out");
    }
    auto collection = std::make_shared<CarsCollection>(std::move(items));
    // The stars catalogue is optional. Without it the collection is built just the same and only
    // the counts go unreported. The loop covers the 3D list alone, so cars of the 2D list get no
    // count here.
    if (const auto stars = context.TryResolve<MetaIntegration::StarsItemsInfo>()) {
        for (const ItemPtr& item : collection->Get3DCollection()) {
            stars->SetStarsCount(item->Name(), item->Stars());
        }
    }
    return collection;
}

// Order matters: the yacht is item 0 and the houses follow in row order, so row i becomes item i +
// 1. Three rows give four items: the yacht, one house in Cooldown and two in Idle.
std::shared_ptr<SimpleCollection> CollectionInstaller::CreateSimpleCollection(di::Container& context) {
    const std::vector<HouseItemData> rows =
        SimpleItemsReader(
            context.Resolve<ProjectUtils::BalanceLoader>()->LoadCSV(BalanceConfigurator::HouseCollection),
            StarsForHouse)
            .Read();
    // Looked up once for all rows and null when no catalogue is bound. Each house still carries
    // its own stars then, because they are also passed to its decorator.
    const auto stars = context.TryResolve<MetaIntegration::StarsItemsInfo>();
    // The yacht has no row in the table. It is a plain item without the cost, cooldown and stars
    // that the house decorator adds, and it is there even when the table has no rows.
    std::vector<SimpleItemPtr> items{
        std::make_shared<SimpleItem>(std::string(YachtName), SimpleItemCategory::Yacht)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HouseItemData& row = rows[i];
        if (stars) {
            stars->SetStarsCount(row.Name, row.Stars);
        }
        // The first house waits for its card from the start; the others wait their turn.
        items.push_back(std::make_shared<HouseSimpleItemDecorator>(
            std::make_shared<SimpleItem>(row.Name, SimpleItemCategory::House), row.Cost, row.Cooldown,
            row.Stars, i == 0 ? SimpleItemState::Cooldown : SimpleItemState::Idle));
    }
    return std::make_shared<SimpleCollection>(std::move(items));
}

std::shared_ptr<BuyStatusSettings> CollectionInstaller::CreateBuyStatusSettings(di::Container& context) {
    auto settings = std::make_shared<BuyStatusSettings>();
    // The job is kept by name and turned into its order when the settings are made, so the
    // threshold follows the job library if jobs are moved or inserted.
    settings->UpgradeAvailableStartJobOrder =
        context.Resolve<CoreItems::JobLibrary>()->GetOrder(UpgradeAvailableStartJob);
    return settings;
}

// The two time spans have the same type and are told apart by position only: 90 seconds first, one
// minute second. Swapping them would still compile. The attempts are keyed by car name, so
// renaming a car means changing its key here too.
std::shared_ptr<CarMiniGameSettings> CollectionInstaller::CreateMiniGameSettings() {
    using namespace std::chrono;
    // "CarsCollection5" has no entry: its game is never a sure win.
    return std::make_shared<CarMiniGameSettings>(
        duration_cast<platform::TimeSpan>(seconds(90)), duration_cast<platform::TimeSpan>(minutes(1)),
        CarMiniGameSettings::WinningAttempts{{"CarsCollection1", 1},
                                             {"CarsCollection2", 4},
                                             {"CarsCollection3", 10},
                                             {"CarsCollection4", 16},
                                             {"CarsCollection6", 23},
                                             {"CarsCollection7", 31},
                                             {"CarsCollection8", 26},
                                             {"CarsCollection9", 12},
                                             {"CarsCollection10", 0}});
}

// Builds one info per car, the 2D list first and then the 3D list. Both the collection and the
// unlock info are resolved from the container, so the names match those of the shared collection.
std::vector<std::shared_ptr<GameCore::JobGuardInfo>> CollectionInstaller::CreateCarsCollectionJobGuardInfo(
    di::Container& context) {
    const auto jobs = context.Resolve<CoreItems::JobLibrary>();
    const auto collection = context.Resolve<CarsCollection>();
    const auto unlockInfo = context.Resolve<CarsUnlockInfo>();
    // A car open before any job has no unlock job; without one its guard would never open.
    const std::string firstJob = jobs->ItemsCount() > 0 ? jobs->GetItem(0)->Name : std::string();
    std::vector<std::shared_ptr<GameCore::JobGuardInfo>> infos;
    for (const ItemPtr& item : collection->Get2DCollection()) {
        // A car with a required job uses that job, and one without falls back to item 0 of the
        // library. If the library has no jobs either, the fallback is an empty name.
        infos.push_back(std::make_shared<GameCore::JobGuardInfo>(
            item->Name(), *jobs, unlockInfo->GetRequiredJobName(item->Name()).value_or(firstJob)));
    }
    // Upgraded cars do not ask the unlock info: they all get the same job, the one that also sets
    // the order in the buy status settings.
    for (const ItemPtr& item : collection->Get3DCollection()) {
        infos.push_back(std::make_shared<GameCore::JobGuardInfo>(item->Name(), *jobs,
                                                                 std::string(UpgradeAvailableStartJob)));
    }
    return infos;
}

// Maps each upgrade to the one it depends on. The first pass stores "CarsCollectionUpgrade1" with
// an empty predecessor, the second stores "CarsCollectionUpgrade2" with "CarsCollectionUpgrade1",
// and so on up to 10, which depends on 9.
CarsUpgradeResolver::Dependency CollectionInstaller::CarsUpgradeDependency() {
    CarsUpgradeResolver::Dependency chain;
    std::string previous;
    // The length of the chain is fixed here and not taken from the table, so an eleventh upgrade
    // would have no entry until this bound is raised.
    for (int i = 1; i <= 10; ++i) {
        std::string name = "CarsCollectionUpgrade" + std::to_string(i);
        chain.emplace(name, previous);
        // Must come after the emplace, which copies the name as its key. Moving the string out
        // earlier would leave the key in an unspecified state.
        previous = std::move(name);
    }
    return chain;
}

void CollectionInstaller::InstallBindings(di::Container& container) {
    // One binding under three types, so the collection code and the payments code, which knows
    // only its own interface, work on the same object and see the same state.
    container.Bind<CarsCollection, ICarsCollection, PaymentsSystem::ICarsCollection>()
        .FromMethod(&CreateCollection)
        .AsSingle();
    // The handlers are added once the dispatcher exists, from whatever is bound as
    // ICollectionHandler. A new listener therefore needs only a binding, with no change to the
    // dispatcher or to this callback.
    container.Bind<CollectionDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, CollectionDispatcher& dispatcher) {
            for (auto& handler : context.ResolveAll<ICollectionHandler>()) {
                dispatcher.AddHandler(std::move(handler));
            }
        });
    container.Bind<ICollectionHandler>().To<AppsFlyerStatisticsCollectionHandler>().AsSingle();
    container.Bind<CarsCollectionActivator>().AsSingle();
    container.Bind<SoftCurrencyPurchaser>().AsSingle();
    container.Bind<CollectionRequirementsResolver>().AsSingle();
    container.Bind<BuyStatusManager>().AsSingle();
    container.Bind<GameCore::ICategoryItemsProcessor>().To<BuyStatusNotificator>().AsSingle();
    // ISaveHandler is bound repeatedly in this method, once for each piece of state with its own
    // record. These bindings stand side by side, so new saved state adds another one.
    container.Bind<SaveSystem::ISaveHandler>().To<CarsCollectionSaveHandler>().AsSingle();
    container.Bind<FocusedItemInfo>().AsSingle();
    container.Bind<GameCore::IGuard>().To<CollectionGuardAdapter>().AsSingle();
    // Built by hand because the last argument is a plain constant, not a bound service.
    // CollectionCanBeSold is the one switch that reaches the manager from here.
    container.Bind<SellStatusManager>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SellStatusManager>(context.Resolve<CarsCollection>(),
                                                       context.Resolve<ProjectUtils::GameState>(),
                                                       CollectionCanBeSold);
        })
        .AsSingle();
    container.Bind<Transfer>().AsSingle();
    container.Bind<SimpleCollection, ISimpleCollection, PaymentsSystem::ISimpleCollection>()
        .FromMethod(&CreateSimpleCollection)
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SimpleCollectionSaveHandler>().AsSingle();
    // The rewards see the activator only through their own interface, yet get the same object as
    // code asking for the concrete type.
    container.Bind<SimpleCollectionActivator, RewardSystem::IHousesRewardCollection>()
        .To<SimpleCollectionActivator>()
        .AsSingle();
    // The resources are optional: the atlas is created either way and is handed an empty result
    // when none are bound.
    container.Bind<HouseIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            return HouseIconSpriteAtlas::Create(std::string(HouseIconsPath),
                                                context.TryResolve<engine::Resources>());
        })
        .AsSingle();
    ProjectUtils::BindTemplates<HouseTemplates>(container);
    container.Bind<HouseCollectionActivator>().AsSingle();
    container.Bind<HouseBuyer>().AsSingle();
    // Works as the cars' dispatcher does, but gathers ISimpleCollectionHandler. A handler bound
    // only as ICollectionHandler is not added here.
    container.Bind<SimpleCollectionDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, SimpleCollectionDispatcher& dispatcher) {
            for (auto& handler : context.ResolveAll<ISimpleCollectionHandler>()) {
                dispatcher.AddHandler(std::move(handler));
            }
        });
    container.Bind<CarsUpgradeInfo>().AsSingle();
    container.Bind<CollectionGuard>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    // A single object in three roles: the cars' dispatcher collects it as a handler, the save
    // system can reach it as a post-save handler, and others ask for it by its own type. Separate
    // bindings would risk splitting its state.
    container.Bind<HouseCollectionUnlocker, ICollectionHandler, SaveSystem::IPostSaveHandler>()
        .To<HouseCollectionUnlocker>()
        .AsSingle();
    // Makes two guards of one class, the first for houses and the second for the yacht, both
    // resting on the same CollectionGuard.
    for (const SimpleItemCategory category : {SimpleItemCategory::House, SimpleItemCategory::Yacht}) {
        // The category is captured by value because the factory can run after the loop variable is
        // gone. AsCached, not AsSingle, since the two bindings share a concrete type and each
        // needs its own object.
        container.Bind<GameCore::IGuard>()
            .FromMethod([category](di::Container& context) {
                return std::make_shared<SimpleCollectionGuardAdapter>(context.Resolve<CollectionGuard>(),
                                                                      category);
            })
            .AsCached();
    }
    container.Bind<CarsUnlockInfo>().AsSingle();
    // The message text comes from the localization under the formatter's own key. The item titles
    // are optional, unlike the localization and the unlock info.
    container.Bind<UnlockInfoFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<UnlockInfoFormatter>(
                LocalizationUtils::LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(),
                                                   std::string(UnlockInfoFormatter::MessageKey)),
                context.Resolve<CarsUnlockInfo>(), context.TryResolve<RewardSystem::IItemTitles>());
        })
        .AsSingle();
    container.Bind<AppsFlyerCarsCollectionStatistics>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<AppsFlyerCarsCollectionStatisticsSaveHandler>().AsSingle();
    container.Bind<BuyStatusSettings>().FromMethod(&CreateBuyStatusSettings).AsSingle();
    // One binding yields many objects: each element of the returned list is an info of its own, so
    // 12 cars give 12 infos.
    container.Bind<GameCore::JobGuardInfo>().FromMethodMultiple(&CreateCarsCollectionJobGuardInfo).AsCached();
    // The upgrades' unlock notice names only its dialog; the dialog brings its own texts.
    container.Bind<GameView::InfoDialogSettings>().FromInstance(
        std::make_shared<GameView::InfoDialogSettings>(GameView::InfoDialogSettings{
            std::string(CarUpgradeUnlockInfoName), std::string(CarUpgradeUnlockInfoDialog)}));
    // Limited to the car initializer, so another card game that asks for an IRewardProcessor is
    // not given the one that deals in cars.
    container.Bind<MiniGames::Cards::IRewardProcessor>()
        .To<RewardCarProcessor>()
        .AsSingle()
        .WhenInjectedInto<MiniGames::Cards::UI::TwoCardCarInitializer>();
    container.Bind<CarCardsData>().AsSingle();
    // FromResolve reuses the CarCardsData bound just above instead of making a second one, so the
    // initializer and the car code share the same cards. The condition keeps this data out of
    // other card games.
    container.Bind<MiniGames::Cards::CardsData>()
        .To<CarCardsData>()
        .FromResolve()
        .WhenInjectedInto<MiniGames::Cards::UI::TwoCardCarInitializer>();
    container.Bind<CarMiniGameController>().AsSingle();
    container.Bind<MiniGames::Cards::ICardsEventsHandler>()
        .To<CarMiniGameControllerCardsEventsHandler>()
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<CarMiniGameControllerSaveHandler>().AsSingle();
    container.Bind<CarMiniGameSettings>().FromMethod([] { return CreateMiniGameSettings(); }).AsSingle();
    container.Bind<UnlockProgress>().AsSingle();
    // ISpeedUpInfo is bound here for the cards game, and again below for the houses and for the
    // car cooldown, so each wait has its own speed-up.
    container.Bind<Ads::ISpeedUpInfo>().To<CarMiniGameSpeedUpInfo>().AsSingle();
    container.Bind<CarMiniGameInfo>().AsSingle();
    container.Bind<HouseCooldown>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<CooldownStateSaveHandler>().AsSingle();
    container.Bind<Ads::ISpeedUpInfo>().To<HouseSpeedUp>().AsSingle();
    container.Bind<HouseCollectionTimer>().AsSingle();
    container.Bind<IShowGuard>()
        .FromMethod([] { return std::make_shared<HouseCollectionShowGuard>(HouseCollectionShouldBeShown); })
        .AsSingle();
    // The resolver takes the finished chain as its argument, so the dependencies are fixed when it
    // is created.
    container.Bind<CarsUpgradeResolver>()
        .FromMethod([] { return std::make_shared<CarsUpgradeResolver>(CarsUpgradeDependency()); })
        .AsSingle();
    // Bound after the dispatcher yet still reaches it, because the handlers are collected when the
    // dispatcher is created and not when it is bound.
    container.Bind<ICollectionHandler>().To<CarUpgradeHandler>().AsSingle();
    container.Bind<CarCooldown>().AsSingle();
    container.Bind<CarCooldownActivator>().AsSingle();
    container.Bind<CarServerTimer>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<CooldownSaveHandler>().AsSingle();
    container.Bind<Ads::ISpeedUpInfo>().To<CarCooldownSpeedUp>().AsSingle();
    container.Bind<IGarageModelFactory>().To<GarageModelFactory>().AsSingle();
    container.Bind<ProjectUtils::ISceneBuilder>().To<GarageSceneBuilder>().AsSingle();
    // The slots' pot feeder stands with the cars, which the slots do not see.
    container.Bind<ICollectionHandler>().To<BigWinCollectionHandler>().AsSingle();
    container.Bind<RewardSystem::ICarsRewardCollection>().To<CarsRewardCollection>().AsSingle();
    // The validator is given the same table name that CreateCollection loads. The two must stay
    // equal, or the check would cover a different table from the one in use.
    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([](di::Container&) {
            return std::make_shared<CarsCollectionRemoteBalanceValidator>(
                std::string(BalanceConfigurator::Collection));
        })
        .AsSingle();
    // Likewise tied by name to the table that CreateSimpleCollection loads.
    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([](di::Container&) {
            return std::make_shared<HouseCollectionRemoteBalanceValidator>(
                std::string(BalanceConfigurator::HouseCollection));
        })
        .AsSingle();
    // Both installers write into this same container, so the screens and the yacht can take the
    // collections, guards and dispatchers bound above.
    CarsScreensInstaller::InstallBindings(container);
    YachtInstaller::InstallBindings(container);
}

}  // namespace GameCollection
