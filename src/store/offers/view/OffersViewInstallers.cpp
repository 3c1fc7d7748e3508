/*
 * Binds the row factory, icon sets, icon atlas, layer and main view button of the offers list, and
 * the dialog manager with the templates of all offer views. Most bindings are methods that take
 * their dependencies from the context they are given. The two installers meet in the template
 * paths: the first names the paths of rows, layer and button, while the templates that build them
 * are bound by the second.
 */
#include "store/offers/view/OffersViewInstallers.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/FixedGameLayerFactory.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "store/catalogue/Library.h"
#include "store/offers/view/OfferDialogs.h"
#include "store/offers/view/OffersListView.h"
#include "store/offers/view/OffersViewTemplates.h"

namespace ProjectConfig {

namespace {

using OffersSystem::OfferItemIconsSet;
using Templates = OffersSystem::OffersViewTemplates;

// The rows of offers that look unlike the others.
constexpr const char* SpecialRows[][2] = {
    {"ImmortalSpecialOffer", Templates::SpecialOfferRowPath.data()},
    {"IncomeSpecialOffer", Templates::SpecialOfferRowPath.data()},
    {"NoAdsDoubleOffer", Templates::DoubleOfferRowPath.data()},
    {"NoAdsOffer1", Templates::NoAdsOfferRowPath.data()},
    {"NoAdsOffer2", Templates::NoAdsOfferRowPath.data()},
};

// Icons by offer or content name; they come before the coins offers' common icon.
const std::vector<std::pair<std::string, std::string>> NamedOfferIcons = {
    {"ImmortalSpecialOffer", "ImmortalSpecialOffer"},
    {"IncomeSpecialOffer", "IncomeSpecialOffer"},
    {"NoAdsDoubleOffer", "NoAdsDoubleOffer"},
    {"NoAdsNewestOffer1", "NewNoAdsOffer"},
    {"NoAdsNewestOffer2", "NewNoAdsOffer"},
    {"TicketsNewestOffer1", "NewTicketsOffer"},
    {"IncomeNewestOffer1", "NewX2IncomeOffer"},
    {"IncomeNewestOffer2", "NewX2IncomeOffer"},
    {"InvestmentNewestOffer", "NewInvestmentOffer"},
    {"StarsNewestOffer1", "NewStarsOffer"},
    {"StarsNewestOffer2", "NewStarsOffer"},
    {"ImmortalityNewestOffer", "NewImmortalityOffer"},
    {"TicketsNewestOffer2", "NewTicketsOffer"},
    {"StarterKit", "NewStarterKitOffer"},
    {"PlayerKit", "NewPlayerKitOffer"},
    {"ProPlayerKit", "NewProPlayerKitOffer"},
    {"WinnerKit", "NewWinnerKitOffer"},
    {"TemporaryDiscounts2", "NewTemporaryAutocollectOffer"},
    {"TemporaryDiscounts3", "NewTemporaryTicketsOffer"},
    {"NewTemporaryDiscounts4", "NewTemporaryImmortalityOffer"},
};

// The game's sprite table when the application bound one, else the built-in one.
std::shared_ptr<const engine::Sprites> OfferSprites(di::Container& context) {
    // A bound table is used as it is, without loading anything into it.
    if (auto bound = context.TryResolve<engine::Sprites>()) {
        return bound;
    }
    const auto resources = context.TryResolve<engine::Resources>();
    auto sprites = std::make_shared<engine::Sprites>();
    // Null is returned both when there are no resources and when loading fails, so the atlas may
    // be built with null sprites.
    if (resources && sprites->Load(*resources)) {
        return sprites;
    }
    return nullptr;
}

}  // namespace

void OffersListBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<OffersSystem::OfferRowsFactory>()
        .FromMethod([](di::Container& context) {
            auto rows = std::make_shared<OffersSystem::OfferRowsFactory>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), std::string(Templates::OfferRowPath));
            // The special rows are set before the factory is handed out, because it remembers the
            // path an offer got first. Each path comes from string_view::data() and is read as a C
            // string, so those constants must end with a null character.
            for (const auto& [offer, path] : SpecialRows) {
                rows->SetSpecialItem(offer, path);
            }
            return rows;
        })
        .AsSingle();
    // OfferItemIconsSet is bound twice, here with order 0 and below with order 1, and the atlas
    // collects both. A coins bundle that is also named in the table therefore keeps its named
    // icon, while the other coins bundles get "CoinsOffer".
    container.Bind<OfferItemIconsSet>().FromInstance(
        std::make_shared<OfferItemIconsSet>(OfferItemIconsSet{NamedOfferIcons, 0}));
    container.Bind<OfferItemIconsSet>()
        .FromMethod([](di::Container& context) {
            // Without a library the set is empty but still exists, so the atlas can be built
            // without a catalogue.
            const auto library = context.TryResolve<StoreItems::Library>();
            return std::make_shared<OfferItemIconsSet>(library ? OffersSystem::CoinsOfferIcons(*library, 1)
                                                               : OfferItemIconsSet{{}, 1});
        })
        .AsCached();
    // The library may be null here; the atlas then skips the step that looks inside a bundle. The
    // folder is left to the constructor's default, ResourcesPath.
    container.Bind<OffersSystem::OfferItemIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<OffersSystem::OfferItemIconSpriteAtlas>(
                context.TryResolve<StoreItems::Library>(), context.ResolveAll<OfferItemIconsSet>(),
                OfferSprites(context));
        })
        .AsSingle();
    container.Bind<GameView::IGameLayerFactory>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::IGameLayerFactory> {
            // The path comes from the same PathOf call under which the layer's builder is
            // registered, so the two agree without a constant of their own.
            return std::make_shared<GameView::FixedGameLayerFactory>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), GameView::GameLayer::Offers,
                GameView::GameLayerFactory::PathOf(GameView::GameLayer::Offers));
        })
        .AsCached();
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), Templates::ButtonPath);
        })
        .AsCached();
}

void OffersViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<OffersSystem::OfferDialogManager>()
        .FromMethod([](di::Container& context) {
            // Offers not named below open the ordinary dialog. "NoAdsOffer1" and "NoAdsOffer2",
            // for example, have a row template of their own but no dialog of their own.
            auto dialogs = std::make_shared<OffersSystem::OfferDialogManager>(
                context.Resolve<GameView::DialogManager>(), std::string(Templates::OfferDialog.Name));
            const std::string special(Templates::SpecialOfferDialog.Name);
            dialogs->SetDialogName("ImmortalSpecialOffer", special);
            dialogs->SetDialogName("IncomeSpecialOffer", special);
            // This offer needs the double dialog to show both contents, just as its row is the one
            // with two buy controls.
            dialogs->SetDialogName("NoAdsDoubleOffer", std::string(Templates::DoubleOfferDialog.Name));
            return dialogs;
        })
        .AsSingle();
    // This covers more than the dialogs: the rows, the layer and the button used by the list's
    // installer are registered by the same class.
    ProjectUtils::BindTemplates<Templates>(container);
}

}  // namespace ProjectConfig
