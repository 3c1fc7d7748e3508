/*
 * Declares the behaviours behind a car's upgrade: one offers it, one is the pay button, and one
 * shows the running cooldown through to taking the car. Services reach them through Init, whose
 * parameters follow the order of the Inject list, while widgets are public pointers that start
 * null and are filled in from outside. The offer is given a base car and the cooldown dialog the
 * upgrade itself, so the two SetItem methods don't take the same kind of car. The constants at the
 * top are the names the collection's dialogs go by.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/model/ICarComponent.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "collections/cars/screens/CarsCollectionViews.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/cars/upgrade/CarCooldownActivator.h"
#include "collections/transfer/TakeButtons.h"
#include "collections/transfer/Transfer.h"
#include "collections/transfer/UpgradeAnimationBehaviour.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/TimerBehaviour.h"

namespace GameCollection {

inline constexpr std::string_view UpgradeDialogName = "UpgradeCarsCollection";
// Taken from the activator instead of being spelled out again, so the name it uses and the one
// used here can't drift apart.
inline constexpr std::string_view CooldownDialogName = CarCooldownActivator::WindowName;
inline constexpr std::string_view SellDialogName = "SellCarsCollection";
inline constexpr std::string_view InfoDialogName = "CarsCollectionInfo";
inline constexpr std::string_view NotificationDialogName = "CarsCollectionNotification";

// The upgrade's offer: it shows the upgraded car of the base car it is given, and once that car
// is collected by any way, it closes and the garage opens on it.
class CarsCollectionUpgradeDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CarsCollectionUpgradeDialogBehaviour> {
public:
    using Inject =
        di::Deps<CarsCollection, CollectionDispatcher, Transfer, di::Optional<GameView::DialogManager>>;
    // The collection comes in as const and is only read here, while the dispatcher and the
    // transfer can be changed through their pointers. The dialog manager is optional, so code that
    // uses it has to cope with there being none.
    void Init(std::shared_ptr<const CarsCollection> collection,
              std::shared_ptr<CollectionDispatcher> dispatcher, std::shared_ptr<Transfer> transfer,
              di::Optional<GameView::DialogManager> dialogs);

    // Nothing for a car without an upgrade.
    void SetItem(const ItemPtr& baseCar);
    // Refers to the member itself, so a later SetItem can change what the caller sees; copy the
    // pointer to hold on to one car. It is null until an upgrade has been set.
    const ItemPtr& GetUpgrade() const { return m_Upgrade; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<CollectionDispatcher> m_Dispatcher;
    std::shared_ptr<Transfer> m_Transfer;
    di::Optional<GameView::DialogManager> m_Dialogs;
    // The upgraded car, not the base car that SetItem was given.
    ItemPtr m_Upgrade;
    std::shared_ptr<ICollectionHandler> m_Handler;
};

// The upgrade dialog's pay button: coins only, since an upgrade is never sold for tickets.
class CarCooldownActivatorBehaviour final : public CarView,
                                            public ProjectUtils::Injectable<CarCooldownActivatorBehaviour> {
public:
    using Inject = di::Deps<BuyStatusManager, CarCooldownActivator, LocalizationUtils::Localization,
                            di::Optional<GameView::DialogManager>, di::Optional<GameView::GameNavigator>>;
    // Of the three required services only the activator can be changed through this class, as the
    // status and the texts are const. The dialog manager and the navigator are optional and get no
    // member of their own below.
    void Init(std::shared_ptr<const BuyStatusManager> status, std::shared_ptr<CarCooldownActivator> activator,
              std::shared_ptr<const LocalizationUtils::Localization> localization,
              di::Optional<GameView::DialogManager> dialogs, di::Optional<GameView::GameNavigator> navigator);

    // Plain pointers that own nothing and stay null until they are set from outside.
    ProjectUtils::ButtonWithStatesBehaviour* CoinsButton = nullptr;
    ProjectUtils::ButtonWithStatesBehaviour* TicketsButton = nullptr;

    void UpdateView(bool animated) override;
    // Takes no car, so it can only act on what the view already holds; the car has to be set
    // before the button is pressed.
    void ActivateForCoins();
    void ActivateForTickets();

private:
    std::shared_ptr<const BuyStatusManager> m_Status;
    std::shared_ptr<CarCooldownActivator> m_Activator;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // Held by value, so it lives exactly as long as the button, unlike the shared services above.
    CarsShortfall m_Shortfall;
};

// The running upgrade: its time left and the speed-ups, then the take button once it is over.
class CarsCollectionCooldownBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CarsCollectionCooldownBehaviour> {
public:
    static constexpr std::string_view TimerFormat = "Formats/ItemsTimer";

    using Inject =
        di::Deps<CarCooldown, CarsUpgradeResolver, CarsCollection, LocalizationUtils::Localization>;
    // The cooldown is the only service here that is not const: the resolver, the collection and
    // the texts are just read.
    void Init(std::shared_ptr<CarCooldown> cooldown, std::shared_ptr<const CarsUpgradeResolver> resolver,
              std::shared_ptr<const CarsCollection> collection,
              std::shared_ptr<const LocalizationUtils::Localization> localization);

    // Set with the dialog.
    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    // This pointer and the ones after it start null and are not owned, so the objects they name
    // must outlive their use here.
    engine::widgets::Text* TimerText = nullptr;
    engine::GameObject* TimerObject = nullptr;
    engine::GameObject* SpeedUpButtons = nullptr;
    engine::GameObject* TakeButton = nullptr;
    engine::widgets::Button* CloseButton = nullptr;
    ProjectUtils::TimerBehaviour* Timer = nullptr;
    engine::GameObject* Icon = nullptr;
    TakeUpgradedCarButtonBehaviour* Take = nullptr;
    UpgradeAnimationBehaviour* Animation = nullptr;

    // A missing car is ignored.
    void SetItem(const ItemPtr& upgrade);
    // Null until SetItem has been given a car. Since a missing car is ignored there, passing null
    // does not clear the item, and the previous car stays.
    const ItemPtr& GetItem() const { return m_Item; }
    void Close();
    bool IsReady() const;

protected:
    void Awake() override;
    // Checks on each enabling and not just at the start, so a change that came while the behaviour
    // was disabled is noticed when it is shown again.
    void OnEnable() override { Check(); }
    void Start() override;
    void OnDestroy() override;

private:
    void Check();
    void Refresh();
    void RefreshText();

    std::shared_ptr<CarCooldown> m_Cooldown;
    std::shared_ptr<const CarsUpgradeResolver> m_Resolver;
    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    ItemPtr m_Item;
    engine::Subscription m_Completed;
};

}  // namespace GameCollection
