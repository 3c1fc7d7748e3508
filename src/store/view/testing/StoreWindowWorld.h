/*
 * Assembles a store window that a test can open, drive and inspect without real payments. The
 * constructor loads the catalogue, binds the store's services and test doubles into the screens'
 * container, then runs the view installers and registers the templates. Open makes or reuses the
 * layer, navigates to a section and ticks until the lists stop animating; Pages, List and Row then
 * read what is shown. The public members are the very objects bound or passed to the factory, so a
 * test steers the window by changing them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/BalanceLoader.h"
#include "core/money/Balance.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "platform/payments/IPurchaseProcessor.h"
#include "rewards/seams/IInterstitialState.h"
#include "rewards/texts/RewardFormatter.h"
#include "rewards/texts/RewardFormatterInstaller.h"
#include "shell/navigation/IMetaGuard.h"
#include "shell/navigation/StoreGameLocation.h"
#include "shell/navigation/StoreSectionsInfo.h"
#include "shell/testing/ScreenWorld.h"
#include "store/activation/StoreItemsManager.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsLoader.h"
#include "store/catalogue/StoreItemsReader.h"
#include "store/install/StoreItemsActivatorInstaller.h"
#include "store/items/ItemsFactory.h"
#include "store/items/SoftCurrencyPriceFormatter.h"
#include "store/offers/OffersList.h"
#include "store/prices/DiscountCounter.h"
#include "store/prices/OldRewardCounter.h"
#include "store/prices/PriceFormatter.h"
#include "store/purchases/SoftCurrencyPurchaseProcessor.h"
#include "store/testing/FakeStore.h"
#include "store/testing/StoreWorld.h"
#include "store/view/StoreViewInstallers.h"
#include "store/view/StoreViewTemplates.h"
#include "store/view/StoreWindow.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"
#include "util/ui/GameObjectsCache.h"

namespace StoreView::Testing {

// Payments the test answers: each purchase waits until the test completes or drops it.
class HeldPurchases final : public StoreItemsIntegration::IPurchaseProcessor {
public:
    // Only records the request and returns. Nothing is granted until CompleteAll runs the stored
    // completion.
    void Purchase(std::string_view name, std::function<void()> completion) override {
        Asked.emplace_back(name);
        Pending.push_back(std::move(completion));
    }
    void CompleteAll() {
        // The list is moved out first because a completion may start another purchase, and a
        // push_back into the vector being walked would invalidate the loop. Such a purchase lands
        // in the emptied Pending and waits for the next CompleteAll.
        auto pending = std::move(Pending);
        for (auto& completion : pending) {
            // Calling an empty std::function throws, so a purchase made without a completion is
            // passed over.
            if (completion) {
                completion();
            }
        }
    }
    // Names stay here after completion while Pending is emptied, so the indexes match only until
    // the first CompleteAll. After two completed purchases and a third new one, Asked holds three
    // names and Pending one callback.
    std::vector<std::string> Asked;
    std::vector<std::function<void()>> Pending;
};

// Stars are unavailable until the test sets the field, which is read anew on each query.
class SwitchedMetaGuard final : public GameView::IMetaGuard {
public:
    bool IsStarsPurchasingAvailable() const override { return Stars; }
    bool Stars = false;
};

// Starts enabled. A DisableInterstitial call flips the same field the test reads, so the test can
// check that interstitials were turned off, or set it back.
class SwitchedInterstitials final : public RewardSystem::IInterstitialState {
public:
    bool IsInterstitialEnabled() const override { return Enabled; }
    void DisableInterstitial() override { Enabled = false; }
    bool Enabled = true;
};

// The store window over the built-in catalogue, with the window's installers, test payments, and
// switches for stars and interstitials.
class StoreWindowWorld {
public:
    // The members with initializers, such as Store, Payments and Log, exist before this body runs.
    // Library and Items are null until assigned here, so steps that use them must follow those
    // assignments.
    StoreWindowWorld() {
        Screens.LoadGameTexts();
        Screens.UseGameFormatters();
        di::Container& c = Screens.Container;
        // This is the loader of the catalogue's tables, not the Balance member, which the soft
        // currency purchases use.
        const auto balance = std::make_shared<ProjectUtils::BalanceLoader>(
            std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
        auto reader = std::make_shared<StoreItems::StoreItemsReader>(
            StoreItems::RewardColumnReader::Installed(), "com.test", false);
        StoreItems::StoreItemsLoader loader(reader, balance, "Store");
        // Load has to run before GetItems is read. The loader is local to the constructor, and
        // Library is what the bindings and the factory go on using.
        loader.Load();
        Library = std::make_shared<StoreItems::Library>(loader.GetItems());
        // The store's base, on the screens' update dispatcher.
        c.Bind<StoreItems::Library>().FromInstance(Library);
        c.Bind<ProjectUtils::GameState>().AsSingle();
        c.Bind<StoreItems::Testing::RecordingReporter, Statistics::IReporter>()
            .To<StoreItems::Testing::RecordingReporter>()
            .AsCached();
        // The recorder is the only consumer in the list. It shares Log with the resurrection
        // double below, so a test finds the records of both in one journal.
        c.Bind<RewardSystem::RewardConsumer>().FromInstance(std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{
                std::make_shared<StoreItems::Testing::RecordingConsumer>(Log)}));
        c.Bind<RewardSystem::StateResolver>().FromInstance(std::make_shared<RewardSystem::StateResolver>(
            std::vector<std::shared_ptr<RewardSystem::IStateResolver>>{}));
        c.Bind<GameCore::IResurrectionHandler>().FromInstance(
            std::make_shared<StoreItems::Testing::RecordingResurrection>(Log));
        c.Bind<GameCore::Resurrection>().AsSingle();
        StoreItemsActivation::StoreItemsActivatorInstaller().InstallBindings(c);
        // Runs before the window's own bindings are added, so it must not depend on Items, Offers
        // or anything else bound further down.
        c.ResolveNonLazy();
        // The fake store is given every catalogue item by name, all at the same price text, before
        // the counters and the factory receive it.
        for (const auto& item : *Library) {
            Store->Add(item->Name(), "0.99");
        }
        const auto manager = c.Resolve<StoreItemsActivation::StoreItemsManager>();
        // A fixed culture keeps the price texts the same whatever the machine's locale.
        const auto formatter =
            std::make_shared<StoreItemsIntegration::PriceFormatter>(platform::Culture::Get("en-US"));
        // Two ways to pay meet here: the soft currency processor works on Balance through the
        // manager, while Payments holds its purchases for the test. The manager is the container's
        // own, so the factory and the bound services share one.
        Items = std::make_shared<StoreItemsIntegration::ItemsFactory>(
            Library, std::make_shared<StoreItemsIntegration::SoftCurrencyPurchaseProcessor>(manager, Balance),
            std::make_shared<StoreItemsIntegration::SoftCurrencyPriceFormatter>(), Store, Payments, manager,
            std::make_shared<StoreItemsIntegration::DiscountCounter>(Library, Store, formatter),
            std::make_shared<StoreItemsIntegration::OldRewardCounter>(Library, Store), formatter);
        // These bindings come before the installers below and hand over the members themselves.
        // Setting Meta->Stars after construction is therefore seen by the window's next query.
        c.Bind<StoreItemsIntegration::ItemsFactory>().FromInstance(Items);
        c.Bind<OffersSystem::OffersList>().FromInstance(Offers);
        c.Bind<GameView::IMetaGuard>().FromInstance(Meta);
        c.Bind<RewardSystem::IInterstitialState>().FromInstance(Ads);
        c.Bind<GameView::StoreSectionsInfo>().AsSingle();
        c.Bind<RewardSystem::BoostersGlossary>().FromInstance(
            RewardSystem::RewardFormatterInstaller::CreateGlossary(Screens.Localization));
        c.Bind<RewardSystem::RewardFormatter>()
            .FromMethod(&RewardSystem::RewardFormatterInstaller::CreateFormatter)
            .AsSingle();
        c.Bind<ProjectUtils::GameObjectsCache>().FromInstance(Cache);
        c.Install<AgeStoreInstaller>();
        c.Install<StoreRewardFormatterInstaller>();
        c.Install<StoreIconInstaller>();
        c.Install<StoreViewInstaller>();
        c.Install<StoreViewOldInstaller>();
        engine::GameObject* parked = Screens.Engine->GetScenes().GetActiveScene().CreateObject("Cache");
        // Switched off before the cache receives it as the container for its objects.
        parked->SetActive(false);
        Cache->SetContainer(parked);
        // Open creates the layer from a template path, so the templates must be registered before
        // the first call.
        StoreViewTemplates::Register(Screens.Engine->GetTemplates());
    }

    // The store layer, made on the first call, opened at the section as the layers' navigator does.
    engine::GameObject* Open(StoreSection section) {
        // The first Open ends up with Created, set below once the layer is made. A second Open
        // without a Close gives Active, and one after Close gives Activated, since Close clears
        // Current but keeps the layer.
        GameView::GameLayerState state =
            Current ? GameView::GameLayerState::Active : GameView::GameLayerState::Activated;
        if (!Layer) {
            Layer = Screens.Create(StoreViewTemplates::LayerPath);
            state = GameView::GameLayerState::Created;
        }
        // Undoes the SetActive(false) of an earlier Close, ahead of the navigation.
        Layer->SetActive(true);
        Current = true;
        StoreLayerNavigator().OpenLocation(Layer->GetRectTransform(), state,
                                           GameView::StoreGameLocation(section));
        Settle();
        return Layer;
    }
    // Until the lists' container has shown its list (a generous cap).
    void Settle() {
        // The first tick is unconditional, so the check below sees the state after the navigation
        // has had a frame. At most 601 ticks run in all; reaching the cap ends the wait without an
        // error, and a missing container ends it after one tick.
        Screens.Tick();
        for (int i = 0; i < 600 && Container() && Container()->IsAnimating(); ++i) {
            Screens.Tick();
        }
    }
    // Null before the first Open or when the layer has no "Lists" object; Settle relies on this to
    // stop.
    GameView::GameViewLayersContainerBehaviour* Container() const {
        engine::GameObject* lists = Layer ? Layer->Find("Lists") : nullptr;
        return lists ? lists->GetComponent<GameView::GameViewLayersContainerBehaviour>() : nullptr;
    }

    // The main view comes back: the layer stays for the next opening.
    void Close() {
        // Needs an earlier Open, as Layer is null until then.
        Layer->SetActive(false);
        Current = false;
    }

    // Pages, List and Row go through Layer without a null check, so call them after Open.
    StoreViewPagesListBehaviour* Pages() const { return Layer->GetComponent<StoreViewPagesListBehaviour>(); }
    StoreList* List() const { return Pages()->CurrentList(); }
    // The object of the row with the key, when it is shown.
    engine::GameObject* Row(const StoreRow& key) const { return List()->GetItem(key); }

    // Declared first and so destroyed last: the engine and container outlive the other members.
    GameView::Testing::ScreenWorld Screens;
    std::shared_ptr<StoreItems::Testing::Journal> Log = std::make_shared<StoreItems::Testing::Journal>();
    std::shared_ptr<StoreItems::Library> Library;
    std::shared_ptr<StoreItems::Testing::FakeStore> Store =
        std::make_shared<StoreItems::Testing::FakeStore>();
    std::shared_ptr<HeldPurchases> Payments = std::make_shared<HeldPurchases>();
    std::shared_ptr<GameCore::Balance> Balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<StoreItemsIntegration::ItemsFactory> Items;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1767225600, true);
    std::shared_ptr<OffersSystem::OffersList> Offers = std::make_shared<OffersSystem::OffersList>();
    std::shared_ptr<SwitchedMetaGuard> Meta = std::make_shared<SwitchedMetaGuard>();
    std::shared_ptr<SwitchedInterstitials> Ads = std::make_shared<SwitchedInterstitials>();
    std::shared_ptr<ProjectUtils::GameObjectsCache> Cache =
        std::make_shared<ProjectUtils::GameObjectsCache>();
    // Not owned here. Set by the first Open and kept through Close, so later openings reuse the
    // same object.
    engine::GameObject* Layer = nullptr;
    // True between Open and Close; it tells an opening of the showing layer from a return to it.
    bool Current = false;
};

}  // namespace StoreView::Testing
