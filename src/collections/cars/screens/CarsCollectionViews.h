#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/cards/CarMiniGameController.h"
#include "collections/cars/guards/CollectionGuard.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/cars/model/ICarComponent.h"
#include "collections/cars/purchase/SoftCurrencyPurchaser.h"
#include "collections/cars/screens/CarsPropertyFormatter.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "collections/cars/status/SellStatusManager.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/transfer/Transfer.h"
#include "core/best/BestJobInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/seams/IItemTitles.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/UnlockDialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace GameCollection {

// The parts every car view shares: the car handed over, and a refresh on each screen update.
class CarView : public engine::Behaviour, public ProjectUtils::IUpdateComponent, public ICarComponent {
public:
    void SetItem(const ItemPtr& item) override {
        m_Car = item;
        UpdateView(false);
    }
    const ItemPtr& GetItem() const { return m_Car; }
    void UpdateView(bool) override {}

protected:
    void Start() override { UpdateView(false); }

    // What the view shows; its parts read it and set it.
    ItemPtr& Car() { return m_Car; }
    const ItemPtr& Car() const { return m_Car; }

private:
    ItemPtr m_Car;
};

// The car's picture, or its silhouette while it is not collected. An upgraded car shares its base
// car's picture; a name that is no plain name shows none.
class CarsCollectionIconBehavior final : public CarView,
                                         public ProjectUtils::Injectable<CarsCollectionIconBehavior> {
public:
    static constexpr std::string_view ResourcesPath = "CarsCollection";

    using Inject = di::Deps<CarsUpgradeInfo>;
    void Init(std::shared_ptr<const CarsUpgradeInfo> upgradeInfo) { m_UpgradeInfo = std::move(upgradeInfo); }

    engine::widgets::Image* Icon = nullptr;
    engine::widgets::Image* HiddenIcon = nullptr;

    // Empty for no picture.
    std::string GetSprite(const Item& car) const;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const CarsUpgradeInfo> m_UpgradeInfo;
};

// The car's name.
class CarsCollectionTitleBehaviour final : public CarView,
                                           public ProjectUtils::Injectable<CarsCollectionTitleBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardSystem::IItemTitles>>;
    void Init(di::Optional<RewardSystem::IItemTitles> titles) { m_Titles = std::move(titles); }

    engine::widgets::Text* Label = nullptr;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const RewardSystem::IItemTitles> m_Titles;
};

// The stars an upgrade brings, while it is not built.
class CarStarTextBehaviour final : public CarView, public ProjectUtils::Injectable<CarStarTextBehaviour> {
public:
    static constexpr std::string_view FormatKey = "GUI/CarStars";

    using Inject = di::Deps<LocalizationUtils::Localization, CarsUpgradeResolver>;
    void Init(std::shared_ptr<const LocalizationUtils::Localization> localization,
              std::shared_ptr<const CarsUpgradeResolver> resolver);

    engine::widgets::Text* Label = nullptr;
    // The upgrade button's stars show the upgrade, which the button alone hands over.
    bool HandedByOwner = false;

    // A missing car is ignored.
    void SetItem(const ItemPtr& item) override;
    void Show(const ItemPtr& item);
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const CarsUpgradeResolver> m_Resolver;
};

// The property rows set with the screen: a row shows where its property does.
class CarsCollectionPropertiesBehaviour final
    : public CarView,
      public ProjectUtils::Injectable<CarsCollectionPropertiesBehaviour> {
public:
    struct Property {
        CarsProperty Type = CarsProperty::Power;
        engine::GameObject* Panel = nullptr;
        engine::widgets::Text* Label = nullptr;
    };

    using Inject = di::Deps<CarsPropertyFormatter>;
    void Init(std::shared_ptr<const CarsPropertyFormatter> formatter) { m_Formatter = std::move(formatter); }

    std::vector<Property> Properties;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const CarsPropertyFormatter> m_Formatter;
};

// Which parts of the info panel show for the car: what it is, how to get it, selling it, and the
// way to its upgrade once built.
class CarsCollectionInfoPanelBehaviour final
    : public CarView,
      public ProjectUtils::Injectable<CarsCollectionInfoPanelBehaviour> {
public:
    using Inject = di::Deps<BuyStatusManager, SellStatusManager, CarsCollection>;
    void Init(std::shared_ptr<const BuyStatusManager> buyStatus,
              std::shared_ptr<const SellStatusManager> sellStatus,
              std::shared_ptr<const CarsCollection> collection);

    engine::GameObject* InfoPart = nullptr;
    engine::GameObject* BuyPart = nullptr;
    engine::GameObject* SellPart = nullptr;
    engine::GameObject* TransferPart = nullptr;

    void UpdateView(bool animated) override;
    static bool ShowsSell(const Item* car, const SellStatusManager& sellStatus);

private:
    std::shared_ptr<const BuyStatusManager> m_BuyStatus;
    std::shared_ptr<const SellStatusManager> m_SellStatus;
    std::shared_ptr<const CarsCollection> m_Collection;
};

// Where a car could not be bought: the unlock dialog for a job not reached, the store page for a
// price not covered (nothing is paid then).
struct CarsShortfall {
    di::Optional<GameView::DialogManager> Dialogs;
    di::Optional<GameView::GameNavigator> Navigator;

    void OpenCoinsStore() const;
    void OpenTicketsStore() const;
};

// The coins and tickets buttons of a price: each shown where that way is offered, with its price,
// drawn disabled while it is not open or not covered; a tap on a disabled one still goes through.
struct CarPriceButtons {
    static void Show(ProjectUtils::ButtonWithStatesBehaviour* coins,
                     ProjectUtils::ButtonWithStatesBehaviour* tickets, const Item* car,
                     const BuyStatusManager& status, const LocalizationUtils::Localization& localization,
                     bool enoughCoins, bool enoughTickets);
};

// The coins and tickets buttons of a car not yet collected.
class CarsCollectionBuyBehaviour final : public CarView,
                                         public ProjectUtils::Injectable<CarsCollectionBuyBehaviour> {
public:
    static constexpr std::string_view CoinsFormat = "GUI/CarBuyForCoins";
    static constexpr std::string_view TicketsFormat = "GUI/CarBuyForTickets";

    using Inject = di::Deps<BuyStatusManager, SoftCurrencyPurchaser, LocalizationUtils::Localization,
                            di::Optional<GameView::UnlockDialogManager>,
                            di::Optional<GameView::DialogManager>, di::Optional<GameView::GameNavigator>>;
    void Init(std::shared_ptr<const BuyStatusManager> status,
              std::shared_ptr<SoftCurrencyPurchaser> purchaser,
              std::shared_ptr<const LocalizationUtils::Localization> localization,
              di::Optional<GameView::UnlockDialogManager> unlockDialog,
              di::Optional<GameView::DialogManager> dialogs, di::Optional<GameView::GameNavigator> navigator);

    ProjectUtils::ButtonWithStatesBehaviour* CoinsButton = nullptr;
    ProjectUtils::ButtonWithStatesBehaviour* TicketsButton = nullptr;

    void UpdateView(bool animated) override;
    void ActivateForCoins();
    void ActivateForTickets();

private:
    std::shared_ptr<const BuyStatusManager> m_Status;
    std::shared_ptr<SoftCurrencyPurchaser> m_Purchaser;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    di::Optional<GameView::UnlockDialogManager> m_UnlockDialog;
    CarsShortfall m_Shortfall;
};

// The win-it button of a car not yet collected: the car cards game played for it, or the unlock
// dialog before the car's job.
class CarsCollectionFreeButtonBehaviour final
    : public CarView,
      public ProjectUtils::Injectable<CarsCollectionFreeButtonBehaviour> {
public:
    using Inject =
        di::Deps<BuyStatusManager, CarMiniGameController, di::Optional<GameView::UnlockDialogManager>,
                 di::Optional<GameView::LayersManager>>;
    void Init(std::shared_ptr<const BuyStatusManager> status, std::shared_ptr<CarMiniGameController> game,
              di::Optional<GameView::UnlockDialogManager> unlockDialog,
              di::Optional<GameView::LayersManager> layers);

    ProjectUtils::ButtonWithStatesBehaviour* Button = nullptr;

    void UpdateView(bool animated) override;
    void Activate();

private:
    std::shared_ptr<const BuyStatusManager> m_Status;
    std::shared_ptr<CarMiniGameController> m_Game;
    di::Optional<GameView::UnlockDialogManager> m_UnlockDialog;
    di::Optional<GameView::LayersManager> m_Layers;
};

// The upgrade button of a base car: the upgrade dialog, the running upgrade's dialog, or a hint
// saying why the upgrade is shut.
class CarsCollectionUpgradeButtonBehaviour final
    : public CarView,
      public ProjectUtils::Injectable<CarsCollectionUpgradeButtonBehaviour> {
public:
    static constexpr std::string_view UpgradeConditionKey = "GUI/CarUpgrade\u0421ondition";
    static constexpr std::string_view FirstUpgradeName = "CarsCollectionUpgrade1";
    static constexpr std::string_view UpgradeStartJob = "Job4.1";

    using Inject = di::Deps<CarsCollection, CarsUpgradeResolver, BuyStatusManager, CarCooldown,
                            di::Optional<GameView::DialogManager>, di::Optional<GameView::PopUpHintManager>,
                            di::Optional<GameCore::BestJobInfo>, di::Optional<GameView::GuardUnlockInfo>>;
    void Init(std::shared_ptr<const CarsCollection> collection,
              std::shared_ptr<const CarsUpgradeResolver> resolver,
              std::shared_ptr<const BuyStatusManager> status, std::shared_ptr<const CarCooldown> cooldown,
              di::Optional<GameView::DialogManager> dialogs, di::Optional<GameView::PopUpHintManager> hints,
              di::Optional<GameCore::BestJobInfo> bestJob,
              di::Optional<GameView::GuardUnlockInfo> unlockInfo);

    engine::GameObject* Holder = nullptr;
    ProjectUtils::ButtonWithStatesBehaviour* Button = nullptr;
    CarStarTextBehaviour* StarText = nullptr;

    void SetItem(const ItemPtr& item) override;
    void UpdateView(bool animated) override;
    void OpenUpgradeDialog();
    bool CouldBeUpgraded() const;
    bool IsLocked() const;
    // What the hint of a shut upgrade says: a key or a text.
    std::string GetHintText() const;

private:
    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<const CarsUpgradeResolver> m_Resolver;
    std::shared_ptr<const BuyStatusManager> m_Status;
    std::shared_ptr<const CarCooldown> m_Cooldown;
    di::Optional<GameView::DialogManager> m_Dialogs;
    di::Optional<GameView::PopUpHintManager> m_Hints;
    di::Optional<GameCore::BestJobInfo> m_BestJob;
    di::Optional<GameView::GuardUnlockInfo> m_UnlockInfo;
    ItemPtr m_Upgrade;
};

// The buttons that leave a car screen: back to the game, to the car list or the garage, to any
// collection open to the player, to the yacht.
class CarsCollectionTransferBehaviour final
    : public engine::Behaviour,
      public ICarComponent,
      public ProjectUtils::Injectable<CarsCollectionTransferBehaviour> {
public:
    using Inject = di::Deps<Transfer, di::Optional<CollectionGuard>>;
    void Init(std::shared_ptr<Transfer> transfer, di::Optional<CollectionGuard> guard);

    void SetItem(const ItemPtr& item) override { m_Item = item; }
    void CloseCollection();
    void Open2DCollection();
    void Open3DCollection();
    void OpenAnyUnlockedCollection();
    void OpenYachtCollection();

private:
    std::shared_ptr<Transfer> m_Transfer;
    di::Optional<CollectionGuard> m_Guard;
    ItemPtr m_Item;
};

}  // namespace GameCollection
