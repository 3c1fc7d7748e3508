/*
 * Registers the store view's parts in the dependency container: pages, row factories, icon
 * atlases, texts and scene hooks. Most bindings are recipes that resolve their needs from the
 * context they are given, while fixed pages and name sets are made during installation. Several
 * interfaces, such as IRowFactory and IItemsPageListBuilder, are bound many times over, and their
 * consumers work with the whole list. Installers also meet through such lists: the icon and name
 * sets bound by StoreViewOldInstaller are of the types that the icon atlas and the glossary gather
 * with ResolveAll.
 */
#include "store/view/StoreViewInstallers.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boosters/income/WelfareBooster.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/guards/GuardStub.h"
#include "core/guards/IGuard.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "rewards/seams/IItemTitles.h"
#include "rewards/texts/BoosterRewardFormatter.h"
#include "rewards/texts/BoostersGlossary.h"
#include "rewards/texts/CoinsRewardFormatter.h"
#include "rewards/texts/IRewardFormatter.h"
#include "rewards/texts/ItemRewardFormatter.h"
#include "rewards/texts/NoAdsRewardFormatter.h"
#include "rewards/texts/RewardFormatter.h"
#include "rewards/texts/TicketsRewardFormatter.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/FixedGameLayerFactory.h"
#include "shell/scene/layers/IGameLayerFactory.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "store/catalogue/Library.h"
#include "store/view/ItemsPages.h"
#include "store/view/StoreItemTexts.h"
#include "store/view/StoreRowFactories.h"
#include "store/view/StoreViewTemplates.h"
#include "store/view/StoreWindow.h"
#include "store/view/TicketsViews.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedFormat.h"
#include "util/localization/LocalizedString.h"
#include "util/ui/IGameObjectsCacheFiller.h"

namespace StoreView {

namespace {

using LocalizationUtils::LocalizedFormat;
using LocalizationUtils::LocalizedString;

// These two name the bare bool argument that tells the booster formatters below apart.
constexpr bool TimedBoosters = false;
constexpr bool UnlimitedBoosters = true;

// The result can be null: the table object is made even when its sprites could not be loaded, so
// users of the atlases must cope without sprites.
std::shared_ptr<const engine::Sprites> SpritesOf(di::Container& context) {
    return context.Resolve<StoreSpriteTable>()->Table;
}

// The upcast lets builders of differing concrete types be bound under the one page interface. The
// instance already exists at this point, so it cannot depend on anything from the container.
template <class TBuilder>
void BindPage(di::Container& container, std::shared_ptr<TBuilder> builder) {
    container.Bind<IItemsPageListBuilder>().FromInstance(
        std::static_pointer_cast<IItemsPageListBuilder>(builder));
}

}  // namespace

// Adds one guard per welfare type and the pages that go with them. The page bindings are
// order-sensitive, so a new page should be put in its intended place and not simply at the end.
void AgeStoreInstaller::InstallBindings(di::Container& container) {
    using GameCore::WelfareType;
    for (const WelfareType type : {WelfareType::Health, WelfareType::Happiness, WelfareType::LifeTime}) {
        // Each pass adds a separate guard binding. The type is captured by value because the
        // recipe can run after the loop variable is gone.
        container.Bind<GameCore::IGuard>()
            .FromMethod([type](di::Container& context) -> std::shared_ptr<GameCore::IGuard> {
                // The booster is looked up with TryResolve, so the guard is still made when none
                // is bound and then receives null.
                return std::make_shared<WelfareStoreGuard>(context.TryResolve<GameBoosters::WelfareBooster>(),
                                                           type);
            })
            .AsCached();
    }
    container.Bind<IItemsPageListBuilder>().To<TicketsDialogStoreItemsPageListBuilder>().AsSingle();
    // The businesses' page keeps its place between the tickets and the life-time pages.
    BindPage(container, FixedItemsPageListBuilder::BusinessAutoCollect());
    BindPage(container, FixedItemsPageListBuilder::Age());
    BindPage(container, FixedItemsPageListBuilder::Health());
    BindPage(container, FixedItemsPageListBuilder::Happiness());
}

// Sets up the two sources of item texts: ItemFormatter for texts chosen by item and style, and
// StoreItemsGlossary for titles.
void StoreRewardFormatterInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemFormatter>()
        .FromMethod([](di::Container& context) {
            const auto localization = context.Resolve<LocalizationUtils::Localization>();
            auto formatter = std::make_shared<ItemFormatter>();
            struct Fixed {
                const char* Key;
                const char* Item;
                const char* Style;
            };
            // An item may occur more than once: Immortal and SpeedUp each have two rows with
            // different keys. Conversely, RewardedVideoPass and RewardedVideoPassOffer share one
            // key, so a changed translation shows for both.
            constexpr Fixed Texts[] = {
                {"Store/NoAds", "NoAds", ""},
                {"Store/NoAdsOffer", "NoAdsOffer", ""},
                {"Store/RewardedVideoPass", "RewardedVideoPass", ""},
                {"Store/RewardedVideoPass", "RewardedVideoPassOffer", ""},
                {"Store/ImmortalShort", "Immortal", "Store"},
                {"Store/Immortal", "Immortal", ""},
                {"Formats/ImmortalDescription", "TemporaryDiscounts4", ""},
                {"GUI/SpeedUpMachine", "SpeedUp", "Shorten"},
                {"Store/SpeedUp", "SpeedUp", ""},
            };
            // Formatters are added in table order, with the general reward formatter after them;
            // keep that order when adding a text for an item that already has one.
            for (const Fixed& text : Texts) {
                formatter->AddFormatter(std::make_shared<ConcreteTextItemFormatter>(
                    LocalizedString(localization, text.Key), text.Item, text.Style));
            }
            formatter->AddFormatter(
                std::make_shared<RewardItemFormatter>(context.Resolve<RewardSystem::RewardFormatter>()));
            return formatter;
        })
        .AsSingle();
    // The glossary starts from the name sets found in the container, then gets four titles of its
    // own. None of these four names occurs in the set bound by StoreViewOldInstaller, so the two
    // sources do not compete there.
    container.Bind<StoreItemsGlossary>()
        .FromMethod([](di::Container& context) {
            auto glossary = std::make_shared<StoreItemsGlossary>(
                context.ResolveAll<StoreItemsNamesSet>(), context.Resolve<LocalizationUtils::Localization>());
            glossary->SetTitle("NoAds", "GUI/NoAds");
            glossary->SetTitle("SpeedUp", "GUI/SpeedUpMachine");
            glossary->SetTitle("Immortal", "GUI/Immortality");
            glossary->SetTitle("Immortal7", "GUI/Immortality");
            return glossary;
        })
        .AsSingle();
}

// Loads the sprite table once for the three atlases below, which take it through SpritesOf.
void StoreIconInstaller::InstallBindings(di::Container& container) {
    // Wrapping the sprites in a table keeps this binding resolvable in each case: missing
    // resources or a failed load leave Table unset instead of making Resolve fail.
    container.Bind<StoreSpriteTable>()
        .FromMethod([](di::Container& context) {
            auto table = std::make_shared<StoreSpriteTable>();
            if (const auto resources = context.TryResolve<engine::Resources>()) {
                auto sprites = std::make_shared<engine::Sprites>();
                // The sprites are handed over only after a successful load, so an atlas cannot see
                // a partly loaded set.
                if (sprites->Load(*resources)) {
                    table->Table = std::move(sprites);
                }
            }
            return table;
        })
        .AsSingle();
    // The atlas takes all icon sets in the container, so another installer can add icons by
    // binding a further set, without a change here.
    container.Bind<StoreItemIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<StoreItemIconSpriteAtlas>(context.ResolveAll<StoreItemIconsSet>(),
                                                              SpritesOf(context));
        })
        .AsSingle();
    container.Bind<StoreItemRewardIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            // Both libraries are optional and arrive as null when unbound, so the atlas can be
            // made in a setup that lacks inventory or investments.
            return std::make_shared<StoreItemRewardIconSpriteAtlas>(
                context.TryResolve<CoreItems::InventoryLibrary>(),
                context.TryResolve<InvestmentsSystem::IInvestmentsLibrary>(), SpritesOf(context));
        })
        .AsSingle();
    // The tickets atlas stands with the store, which the tickets cannot see.
    container.Bind<TicketsRewardIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            // Unlike the optional libraries above, the store library is dereferenced right away
            // and so must be bound before this atlas is resolved.
            return TicketsRewardIconSpriteAtlas::Create(*context.Resolve<StoreItems::Library>(),
                                                        SpritesOf(context));
        })
        .AsSingle();
}

// Binds the new store's pages, rows, cache filler and scene hooks. The row bindings cover all
// eight alternatives of StoreRow. A new alternative needs a binding here too, otherwise
// ItemsFactory reports height 0 for its rows, logs a warning and creates nothing.
void StoreViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsPagesBuilder>().AsSingle();
    container.Bind<IItemsPageListBuilder>().To<CoinsItemsPageListBuilder>().AsSingle();
    container.Bind<IItemsPageListBuilder>().To<MainItemsPageListBuilder>().AsSingle();
    container.Bind<IItemsPageListBuilder>().To<InvestmentsItemsPageListBuilder>().AsSingle();

    // Returns a recipe for a row that needs no filling. Kind and path are captured by value, as
    // the recipe outlives this call; the view stays valid because it points to a string literal,
    // and it is copied into a string when the factory is made.
    const auto staticRows = [](std::size_t kind, std::string_view path) {
        return [kind, path](di::Container& context) -> std::shared_ptr<IRowFactory> {
            return std::make_shared<StaticItemsFactory>(context.Resolve<ProjectUtils::IGameObjectFactory>(),
                                                        kind, std::string(path));
        };
    };
    container.Bind<IRowFactory>()
        .FromMethod(staticRows(RowKindOf<Delimiter>(), StaticItemsFactory::DelimiterPath))
        .AsCached();
    container.Bind<IRowFactory>().To<HeaderItemsFactory>().AsSingle();
    container.Bind<IRowFactory>().To<DescriptionItemsFactory>().AsSingle();
    // The cell factory is bound under its own type first, and the next line exposes that same
    // object as a row factory. Single, duplex, triplex and offer rows thus share its templates,
    // and a type's height is measured once for all of them.
    container.Bind<SingleItemsFactory>().AsSingle();
    container.Bind<IRowFactory>().To<SingleItemsFactory>().FromResolve();
    // The kinds are 5 and 6, the positions of DuplexItem and TriplexItem in StoreRow. They are
    // computed from the variant, so reordering its alternatives needs no change here.
    for (const std::size_t kind : {RowKindOf<DuplexItem>(), RowKindOf<TriplexItem>()}) {
        container.Bind<IRowFactory>()
            .FromMethod([kind](di::Container& context) -> std::shared_ptr<IRowFactory> {
                // The two factories differ in nothing but the kind they answer to, since
                // MultiItemsFactory reads the number of cells from the row itself.
                return std::make_shared<MultiItemsFactory>(context.Resolve<SingleItemsFactory>(), kind);
            })
            .AsCached();
    }
    container.Bind<IRowFactory>().To<OfferItemsFactory>().AsSingle();
    container.Bind<IRowFactory>()
        .FromMethod(staticRows(RowKindOf<RewardsPanel>(), StaticItemsFactory::RewardsPanelPath))
        .AsCached();
    // An ItemsFactory holds no more than its map of kinds and a handle to the cache, so several
    // lists can each have their own and still exchange parked rows through one cache.
    container.Bind<ItemsFactory>().AsTransient();
    // The filler must work with the same row factories as the lists, because objects it builds
    // ahead are found again by the identifiers those factories give.
    container.Bind<ProjectUtils::IGameObjectsCacheFiller>().To<ItemsCacheFiller>().AsSingle();
    container.Bind<GameCore::IGuard>()
        .FromMethod([](di::Container&) -> std::shared_ptr<GameCore::IGuard> {
            return std::make_shared<GameCore::GuardStub>("Investments");
        })
        .AsCached();

    container.Bind<GameView::IGameLayerNavigator>().To<StoreLayerNavigator>().AsSingle();
    ProjectUtils::BindTemplates<StoreViewTemplates>(container);
    // The button is made from a template path through the object factory, so that path must be
    // among the templates the factory knows.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), StoreViewTemplates::ButtonPath);
        })
        .AsCached();
}

// Binds the old store's page, its icon and name sets, its reward texts and its scene layer. It
// relies on other installers for the localization, the boosters glossary and the object factory,
// which the recipes resolve without a fallback.
void StoreViewOldInstaller::InstallBindings(di::Container& container) {
    container.Bind<IItemsPageListBuilder>().To<OldItemsPageListBuilder>().AsSingle();
    // The ticket pairs are not a plain shift by one: Tickets3 goes with Tickets4, but Tickets4
    // goes with Tickets6. Names also recur on both sides, so Tickets2 is the second half of one
    // pair and the first half of the next.
    container.Bind<StoreItemIconsSet>().FromInstance(
        std::make_shared<StoreItemIconsSet>(StoreItemIconsSet{{{"Tickets1", "Tickets2"},
                                                               {"Tickets2", "Tickets3"},
                                                               {"Tickets3", "Tickets4"},
                                                               {"Tickets4", "Tickets6"},
                                                               {"Stars5", "OldStars5"},
                                                               {"Stars6", "OldStars6"}}}));
    // The four Income items share one title key, so the title alone does not tell them apart.
    container.Bind<StoreItemsNamesSet>().FromInstance(
        std::make_shared<StoreItemsNamesSet>(StoreItemsNamesSet{{{"Income1", "GUI/IncomeX2"},
                                                                 {"Income2", "GUI/IncomeX2"},
                                                                 {"Income3", "GUI/IncomeX2"},
                                                                 {"Income4", "GUI/IncomeX2"},
                                                                 {"RewardedVideoPass", "GUI/SpacePass"}}}));

    using RewardSystem::IRewardFormatter;
    using Make = std::shared_ptr<IRewardFormatter> (*)(di::Container&);
    // Make is a plain function pointer, so these lambdas cannot capture anything and must take
    // what they need from the context.
    const Make formatters[] = {
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            // The first two entries cover boosters in OldStoreStyle, one for timed and one for
            // unlimited boosters. The pair after them does the same for OldStoreBundleStyle, with
            // "Bundle" as an extra argument, so a change to booster texts usually concerns all
            // four.
            return std::make_shared<RewardSystem::BoosterRewardFormatter>(
                context.Resolve<RewardSystem::BoostersGlossary>(),
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "{1}"), TimedBoosters,
                OldStoreStyle);
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            return std::make_shared<RewardSystem::BoosterRewardFormatter>(
                context.Resolve<RewardSystem::BoostersGlossary>(),
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "GUI/Forever"),
                UnlimitedBoosters, OldStoreStyle);
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            return std::make_shared<RewardSystem::BoosterRewardFormatter>(
                context.Resolve<RewardSystem::BoostersGlossary>(),
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "+ (GUI/XForY)"),
                TimedBoosters, OldStoreBundleStyle, "Bundle");
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            return std::make_shared<RewardSystem::BoosterRewardFormatter>(
                context.Resolve<RewardSystem::BoostersGlossary>(),
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "+ {0}"),
                UnlimitedBoosters, OldStoreBundleStyle, "Bundle");
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            // The sign is spelled as escaped bytes, which keeps it independent of the source
            // file's encoding. A hex escape runs on over any hex digits after it, so text added
            // directly behind the sign needs a separate literal.
            return std::make_shared<RewardSystem::CoinsRewardFormatter>(
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "+ {0} \xEF\xBC\x84"),
                OldStoreBundleStyle);
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            return std::make_shared<RewardSystem::TicketsRewardFormatter>(
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "+ {0} \xE2\x8A\xA1"),
                OldStoreBundleStyle);
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            // This text has no value to insert, so it takes a LocalizedString where its neighbours
            // take a LocalizedFormat.
            return std::make_shared<RewardSystem::NoAdsRewardFormatter>(
                LocalizedString(context.Resolve<LocalizationUtils::Localization>(),
                                "Formats/OldStoreBundleNoAds"),
                OldStoreBundleStyle);
        },
        [](di::Container& context) -> std::shared_ptr<IRewardFormatter> {
            // Item titles are optional: without an IItemTitles binding the formatter is still made
            // and gets null.
            return std::make_shared<RewardSystem::ItemRewardFormatter>(
                context.TryResolve<RewardSystem::IItemTitles>(),
                LocalizedFormat(context.Resolve<LocalizationUtils::Localization>(), "+ {0}"),
                OldStoreBundleStyle);
        },
    };
    // Each entry becomes a binding of its own under the shared interface, added in the order of
    // the array.
    for (const Make make : formatters) {
        container.Bind<IRewardFormatter>().FromMethod(make).AsCached();
    }
    container.Bind<GameView::IGameLayerFactory>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::IGameLayerFactory> {
            // The layer path is copied into a string, so the factory does not depend on the
            // constant's type or lifetime.
            return std::make_shared<GameView::FixedGameLayerFactory>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), GameView::GameLayer::Store,
                std::string(StoreViewTemplates::LayerPath));
        })
        .AsCached();
}

}  // namespace StoreView
