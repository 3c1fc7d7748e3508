#include "flow/install/frame/GameManagementInstaller.h"

#include "ads/video/CounterBasedReward.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "collections/cars/purchase/SoftCurrencyPurchaser.h"
#include "collections/cars/status/SellStatusManager.h"
#include "collections/transfer/Transfer.h"
#include "di/Container.h"
#include "economy/bankrupt/BankruptModel.h"
#include "economy/bankrupt/BankruptWays.h"
#include "economy/bankrupt/SellingLists.h"
#include "economy/buying/IUpgradedCarsCollection.h"
#include "economy/layer/IMarkersPermission.h"
#include "flow/GameStarter.h"
#include "flow/adapters/BigWinActivationHandler.h"
#include "flow/adapters/OffersGameInfo.h"
#include "flow/scenes/CollectionScenes.h"
#include "flow/scenes/MetaSceneOpener.h"
#include "flow/scenes/SceneLoader.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/scenes/SceneTransferGameInfo.h"
#include "frame/game/BequestSettings.h"
#include "frame/game/IHardModeStarter.h"
#include "meta/progress/IMetaQuestHandler.h"
#include "store/offers/OfferTriggers.h"
#include "ui/items/markers/MarkersBlocker.h"
#include "util/localization/LanguageManager.h"

namespace ProjectUtils {

namespace {

// The businesses' marks follow the markers' own rule.
class BusinessMarkersPermission final : public BusinessSystem::IMarkersPermission {
public:
    using Inject = di::Deps<Markers::MarkersBlocker>;
    explicit BusinessMarkersPermission(std::shared_ptr<const Markers::MarkersBlocker> blocker)
        : m_Blocker(std::move(blocker)) {}
    bool IsMarkersAllowed() const override { return m_Blocker->IsMarkersAllowed(); }

private:
    std::shared_ptr<const Markers::MarkersBlocker> m_Blocker;
};

// The bankruptcy's video pays the coins video's current amount and counts as one of its takes.
class BankruptCoinsVideoReward final : public BankruptSystem::ICoinsVideoReward {
public:
    using Inject = di::Deps<Ads::VideoReward::Activator>;
    explicit BankruptCoinsVideoReward(std::shared_ptr<Ads::VideoReward::Activator> activator)
        : m_Activator(std::move(activator)) {}
    void Activate() override { m_Activator->Activate(); }

private:
    std::shared_ptr<Ads::VideoReward::Activator> m_Activator;
};

// A bankruptcy given in starts its new life and builds the scene again at once.
class BankruptRestart final : public BankruptSystem::IBankruptRestart {
public:
    using Inject = di::Deps<GameStarter, SceneTransfer>;
    BankruptRestart(std::shared_ptr<GameStarter> starter, std::shared_ptr<SceneTransfer> transfer)
        : m_Starter(std::move(starter)), m_Transfer(std::move(transfer)) {}
    void GoBankrupt() override { m_Starter->GoBankrupt(); }
    void ReopenCurrentScene() override { m_Transfer->ReopenCurrentScene(false); }

private:
    std::shared_ptr<GameStarter> m_Starter;
    std::shared_ptr<SceneTransfer> m_Transfer;
};

// The cars as the business requirements read them: a business may need a car's upgrade built.
class UpgradedCarsCollection final : public BusinessSystem::IUpgradedCarsCollection {
public:
    using Inject = di::Deps<GameCollection::CarsCollection, GameCollection::Transfer>;
    UpgradedCarsCollection(std::shared_ptr<const GameCollection::CarsCollection> cars,
                           std::shared_ptr<GameCollection::Transfer> transfer)
        : m_Cars(std::move(cars)), m_Transfer(std::move(transfer)) {}

    unsigned TotalItemsCount() const override { return m_Cars->TotalItemsCount(); }
    std::string GetUpgradedItemName(unsigned index) const override {
        const GameCollection::ItemPtr item = m_Cars->GetItem(std::size_t{index});
        return item && item->UpgradedItemName() ? *item->UpgradedItemName() : std::string();
    }
    bool IsCollected(const std::string& name) const override {
        return m_Cars->IsCollected(std::string_view(name));
    }
    // The car list, on the car whose upgrade is wanted.
    void OpenCar(unsigned index) override {
        if (const GameCollection::ItemPtr item = m_Cars->GetItem(std::size_t{index})) {
            m_Transfer->OpenCarsCollectionIfAvailable(item->Name());
        }
    }

private:
    std::shared_ptr<const GameCollection::CarsCollection> m_Cars;
    std::shared_ptr<GameCollection::Transfer> m_Transfer;
};

// A car collected reaches the offers' item trigger under its name.
// The trigger's offers read the store items' states, and a car reward's state reads the cars, whose
// activator tells this handler: the trigger is looked up at each collection, after both are built,
// and never held, so that the two do not keep each other alive.
class OffersTriggerCollectionHandler final : public GameCollection::ICollectionHandler {
public:
    using Inject = di::Deps<di::Container>;
    explicit OffersTriggerCollectionHandler(di::Container& container) : m_Container(container) {}
    void OnCollected(const GameCollection::ItemPtr& item, GameCollection::Source) override {
        m_Container.Resolve<OffersSystem::ItemActivationOfferTrigger>()->Check(item->Name());
    }
    void OnSold(const GameCollection::ItemPtr&) override {}

private:
    di::Container& m_Container;
};

// A rocket quest completed reaches the offers' item trigger under its identifier ("Engine").
class OffersTriggerMetaQuestHandler final : public MetaSceneIntegration::IMetaQuestHandler {
public:
    using Inject = di::Deps<OffersSystem::ItemActivationOfferTrigger>;
    explicit OffersTriggerMetaQuestHandler(std::shared_ptr<OffersSystem::ItemActivationOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}
    void DidComplete(std::string_view questId, std::string_view) override { m_Trigger->Check(questId); }
    void DidRebuild(std::string_view, std::string_view) override {}
    void DidFinishCooldown(std::string_view, std::string_view) override {}
    void DidFinishMeta() override {}

private:
    std::shared_ptr<OffersSystem::ItemActivationOfferTrigger> m_Trigger;
};

// A car sold from the collection is a way out of a bankruptcy.
class BankruptCollectionHandler final : public GameCollection::ICollectionHandler {
public:
    using Inject = di::Deps<BankruptSystem::CollectionHandler>;
    explicit BankruptCollectionHandler(std::shared_ptr<BankruptSystem::CollectionHandler> handler)
        : m_Handler(std::move(handler)) {}
    void OnCollected(const GameCollection::ItemPtr&, GameCollection::Source) override {
        m_Handler->OnCollected();
    }
    void OnSold(const GameCollection::ItemPtr&) override { m_Handler->OnSold(); }

private:
    std::shared_ptr<BankruptSystem::CollectionHandler> m_Handler;
};

// The collected cars the collection lets go, paid at their sell price by the purchaser.
class SellableCollectionCars final : public BankruptSystem::ISellableCars {
public:
    using Inject = di::Deps<GameCollection::CarsCollection, GameCollection::SellStatusManager,
                            GameCollection::SoftCurrencyPurchaser>;
    SellableCollectionCars(std::shared_ptr<const GameCollection::CarsCollection> cars,
                           std::shared_ptr<const GameCollection::SellStatusManager> status,
                           std::shared_ptr<GameCollection::SoftCurrencyPurchaser> purchaser)
        : m_Cars(std::move(cars)), m_Status(std::move(status)), m_Purchaser(std::move(purchaser)) {}

    std::vector<BankruptSystem::SellingItem> GetSellableCars() const override {
        std::vector<BankruptSystem::SellingItem> items;
        for (std::size_t i = 0; i < m_Cars->TotalItemsCount(); ++i) {
            const auto item = m_Cars->GetItem(i);
            if (item && item->IsCollected() && m_Status->CouldBeSold(item->Name())) {
                items.push_back({item->Name(), "Cars", item->GetSellCost(), {}});
            }
        }
        return items;
    }
    void Sell(const std::string& name) override {
        if (m_Status->CouldBeSold(name)) {
            m_Purchaser->Sell(m_Cars->GetItem(name));
        }
    }

private:
    std::shared_ptr<const GameCollection::CarsCollection> m_Cars;
    std::shared_ptr<const GameCollection::SellStatusManager> m_Status;
    std::shared_ptr<GameCollection::SoftCurrencyPurchaser> m_Purchaser;
};

}  // namespace

void GameManagementInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameStarter>().AsSingle();
    // The restart panels start a hard-mode life through its interface.
    container.Bind<IHardModeStarter>().To<GameStarter>().FromResolve();
    container.Bind<SceneLoader>().AsSingle();
    container.Bind<SceneTransfer::Settings>().FromMethod(&SceneTransfer::Settings::CreateDefault).AsSingle();
    container.Bind<SceneTransfer::IGameInfo>().To<SceneTransferGameInfo>().AsSingle();
    container.Bind<SceneTransfer>().AsSingle();
    // The language list reopens the scene through the transfer.
    container.Bind<LocalizationUtils::LanguageManager::ISceneReopener>().To<SceneTransfer>().FromResolve();
    // Features below the flow open scenes through its interface.
    container.Bind<ISceneTransfer>().To<SceneTransfer>().FromResolve();
    container.Bind<MetaGame::IMetaSceneOpener>().To<MetaSceneOpener>().AsSingle();
    container.Bind<BusinessSystem::IMarkersPermission>().To<BusinessMarkersPermission>().AsSingle();
    container.Bind<BankruptSystem::IBankruptRestart>().To<BankruptRestart>().AsSingle();
    container.Bind<GameCollection::ICollectionHandler>().To<BankruptCollectionHandler>().AsSingle();
    container.Bind<GameCollection::ICollectionHandler>().To<OffersTriggerCollectionHandler>().AsSingle();
    container.Bind<MetaSceneIntegration::IMetaQuestHandler>().To<OffersTriggerMetaQuestHandler>().AsSingle();
    container.Bind<BankruptSystem::ISellableCars>().To<SellableCollectionCars>().AsSingle();
    container.Bind<BankruptSystem::ICoinsVideoReward>().To<BankruptCoinsVideoReward>().AsSingle();
    // Store items bought for coins feed the slots' big-win pot.
    container.Bind<StoreItemsActivation::IActivationHandler>().To<BigWinActivationHandler>().AsSingle();
    // The offer table's conditions on the businesses, the rocket and the welfare.
    container.Bind<OffersSystem::IOffersGameInfo>().To<OffersGameInfo>().AsSingle();
    container.Bind<BusinessSystem::IUpgradedCarsCollection>().To<UpgradedCarsCollection>().AsSingle();
    container.Bind<GameCollection::ICollectionScenes>().To<CollectionScenes>().AsSingle();
    container.Bind<BequestSettings>()
        .FromMethod([] { return std::make_shared<BequestSettings>(); })
        .AsSingle();
}

}  // namespace ProjectUtils
