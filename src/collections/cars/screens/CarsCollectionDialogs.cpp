/*
 * Drives the dialogs that take a car from its base form to its upgrade. One behaviour shows the
 * upgrade and, through a listener in the dispatcher, closes the dialog and opens the 3D collection
 * once that upgrade is collected. Another pays for a car in coins or tickets, or leads to the
 * store when the balance is short. The last one shows the countdown of the car being built and
 * swaps it for the take button when the time is over.
 */
#include "collections/cars/screens/CarsCollectionDialogs.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

namespace {

// Holds no dialog: the dialog may go while the dispatcher still walks its copy of the list. It
// watches what it calls, so a dispatcher that outlives the screens keeps nothing of them alive.
class UpgradeCollectedHandler final : public ICollectionHandler {
public:
    UpgradeCollectedHandler(std::string upgradeName, const di::Optional<GameView::DialogManager>& dialogs,
                            const std::shared_ptr<Transfer>& transfer)
        : m_UpgradeName(std::move(upgradeName)), m_Dialogs(dialogs), m_Transfer(transfer) {}

    void OnCollected(const ItemPtr& item, Source) override {
        // The dispatcher reports each collected car, so all but the awaited upgrade are passed
        // over here.
        if (item == nullptr || item->Name() != m_UpgradeName) {
            return;
        }
        // Closing may disable the dialog, which removes this handler from the dispatcher. The
        // dispatcher's copy of the list still owns it, so its members stay valid for the transfer
        // below. Close names no dialog, so it runs before the collection is opened.
        if (const auto dialogs = m_Dialogs.lock()) {
            dialogs->Close();
        }
        if (const auto transfer = m_Transfer.lock()) {
            transfer->Open3DCarsCollectionIfAvailable(m_UpgradeName, true);
        }
    }
    void OnSold(const ItemPtr&) override {}

private:
    std::string m_UpgradeName;
    std::weak_ptr<GameView::DialogManager> m_Dialogs;
    std::weak_ptr<Transfer> m_Transfer;
};

}  // namespace

void CarsCollectionUpgradeDialogBehaviour::Init(std::shared_ptr<const CarsCollection> collection,
                                                std::shared_ptr<CollectionDispatcher> dispatcher,
                                                std::shared_ptr<Transfer> transfer,
                                                di::Optional<GameView::DialogManager> dialogs) {
    m_Collection = std::move(collection);
    m_Dispatcher = std::move(dispatcher);
    m_Transfer = std::move(transfer);
    m_Dialogs = std::move(dialogs);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_Transfer);
}

void CarsCollectionUpgradeDialogBehaviour::SetItem(const ItemPtr& baseCar) {
    // No car, or a car without an upgrade, leaves the dialog as it was.
    if (baseCar == nullptr || !baseCar->UpgradedItemName()) {
        return;
    }
    m_Upgrade = m_Collection->GetItem(*baseCar->UpgradedItemName());
    if (m_Upgrade == nullptr) {
        return;
    }
    CarComponents::SetItem(GetGameObject(), m_Upgrade);
    // The old handler must leave the list before m_Handler is replaced, because it is removed by
    // its pointer. Otherwise it would stay in the dispatcher and go on answering for the previous
    // car.
    Unregister();
    m_Handler = std::make_shared<UpgradeCollectedHandler>(m_Upgrade->Name(), m_Dialogs, m_Transfer);
    // On a dialog that is not enabled yet, OnEnable does the registering instead.
    if (IsActiveAndEnabled()) {
        Register();
    }
}

void CarsCollectionUpgradeDialogBehaviour::Register() {
    // There is no handler until SetItem has found an upgrade, so enabling the dialog before that
    // adds nothing. Registering twice is harmless, as the dispatcher skips a handler it already
    // has.
    if (m_Handler) {
        m_Dispatcher->AddHandler(m_Handler);
    }
}

void CarsCollectionUpgradeDialogBehaviour::Unregister() {
    // The dispatcher is null until Init has run. Removing a handler that is not in the list
    // changes nothing, so OnDisable and OnDestroy may both come here.
    if (m_Handler && m_Dispatcher) {
        m_Dispatcher->RemoveHandler(m_Handler.get());
    }
}

void CarsCollectionUpgradeDialogBehaviour::OnEnable() {
    Register();
}
void CarsCollectionUpgradeDialogBehaviour::OnDisable() {
    Unregister();
}
void CarsCollectionUpgradeDialogBehaviour::OnDestroy() {
    Unregister();
    m_Handler.reset();
}

void CarCooldownActivatorBehaviour::Init(std::shared_ptr<const BuyStatusManager> status,
                                         std::shared_ptr<CarCooldownActivator> activator,
                                         std::shared_ptr<const LocalizationUtils::Localization> localization,
                                         di::Optional<GameView::DialogManager> dialogs,
                                         di::Optional<GameView::GameNavigator> navigator) {
    m_Status = std::move(status);
    m_Activator = std::move(activator);
    m_Localization = std::move(localization);
    // The dialogs and the navigator are optional, so unlike the other three they are not asserted.
    m_Shortfall = {std::move(dialogs), std::move(navigator)};
    DebugUtils::Assert::IsNotNull(m_Status);
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Localization);
}

void CarCooldownActivatorBehaviour::UpdateView(bool) {
    const Item* car = Car().get();
    // The buttons are updated without a car too: the null tests come before the dereference, and
    // both affordable flags are then false.
    CarPriceButtons::Show(CoinsButton, TicketsButton, car, *m_Status, *m_Localization,
                          car != nullptr && m_Activator->HasEnoughCoins(*car),
                          car != nullptr && m_Activator->HasEnoughTickets(*car));
}

void CarCooldownActivatorBehaviour::ActivateForCoins() {
    if (Car() == nullptr) {
        return;
    }
    // A short balance opens the coin store and activates nothing; the player has to press again
    // after buying.
    if (m_Activator->HasEnoughCoins(*Car())) {
        m_Activator->ActivateForCoins(*Car());
    } else {
        m_Shortfall.OpenCoinsStore();
    }
}

void CarCooldownActivatorBehaviour::ActivateForTickets() {
    if (Car() == nullptr) {
        return;
    }
    if (m_Activator->HasEnoughTickets(*Car())) {
        m_Activator->ActivateForTickets(*Car());
    } else {
        m_Shortfall.OpenTicketsStore();
    }
}

void CarsCollectionCooldownBehaviour::Init(
    std::shared_ptr<CarCooldown> cooldown, std::shared_ptr<const CarsUpgradeResolver> resolver,
    std::shared_ptr<const CarsCollection> collection,
    std::shared_ptr<const LocalizationUtils::Localization> localization) {
    m_Cooldown = std::move(cooldown);
    m_Resolver = std::move(resolver);
    m_Collection = std::move(collection);
    m_Localization = std::move(localization);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Localization);
}

void CarsCollectionCooldownBehaviour::Awake() {
    // The callback captures this, so the subscription is kept in m_Completed and ended in
    // OnDestroy.
    m_Completed = m_Cooldown->CompletedEvent().Subscribe([this] { Refresh(); });
    if (CloseButton != nullptr) {
        CloseButton->OnClick.AddListener([this] { Close(); });
    }
    // With an idle cooldown there is nothing to count, so the timer is not started.
    if (m_Cooldown->State() != CarCooldownState::Idle && Timer != nullptr) {
        // The time callback holds its own share of the cooldown and does not reach through this
        // behaviour.
        const std::shared_ptr<CarCooldown> cooldown = m_Cooldown;
        Timer->SetTimer([cooldown] { return cooldown->GetRemainingTime(); },
                        [this](platform::TimeSpan) {
                            // The text changes on each tick, while the buttons change only when
                            // Check finds the time over.
                            RefreshText();
                            Check();
                        });
        Timer->StartTimer();
    }
    Refresh();
}

void CarsCollectionCooldownBehaviour::Start() {
    // Opened by the upgrade's start, which names no car: the car being built is the one.
    if (m_Item == nullptr) {
        // SetItem ignores null, so when no car of that name exists the dialog stays without one
        // and never becomes ready.
        SetItem(m_Collection->GetItem(m_Resolver->GetUpgradingItemName()));
    }
}

void CarsCollectionCooldownBehaviour::SetItem(const ItemPtr& upgrade) {
    if (upgrade == nullptr) {
        return;
    }
    m_Item = upgrade;
    // The icon, the take part and the animation are each optional and get the same car.
    if (Icon != nullptr) {
        CarComponents::SetItem(*Icon, upgrade);
    }
    if (Take != nullptr) {
        Take->SetItem(upgrade);
    }
    if (Animation != nullptr) {
        Animation->SetItem(upgrade);
    }
    // The time may be over before the car is known. IsReady needs the car, so the buttons are
    // looked at again now.
    Check();
}

void CarsCollectionCooldownBehaviour::Check() {
    // The cooldown is null if a car is set before Init. While the time stands at zero and the
    // cooldown counts as started, each tick comes through here; Refresh sets the same state again,
    // so repeating it does no harm.
    if (m_Cooldown && m_Cooldown->IsStarted() &&
        m_Cooldown->GetRemainingTime() == platform::TimeSpan::zero()) {
        Refresh();
    }
}

bool CarsCollectionCooldownBehaviour::IsReady() const {
    // Its time over too: the dialog never offers the take while the countdown runs.
    return m_Item != nullptr && m_Item->Name() == m_Resolver->GetUpgradingItemName() &&
           m_Cooldown->IsStarted() && m_Cooldown->GetRemainingTime() == platform::TimeSpan::zero();
}

void CarsCollectionCooldownBehaviour::Refresh() {
    // Read once, so the countdown with its speed-up buttons and the take button get opposite
    // states from the same answer.
    const bool ready = IsReady();
    for (engine::GameObject* counting : {TimerObject, SpeedUpButtons}) {
        if (counting != nullptr) {
            counting->SetActive(!ready);
        }
    }
    if (TakeButton != nullptr) {
        TakeButton->SetActive(ready);
    }
    RefreshText();
}

void CarsCollectionCooldownBehaviour::RefreshText() {
    if (TimerText == nullptr) {
        return;
    }
    TimerText->SetText(
        m_Localization->Format(TimerFormat, {TextUtils::FormatArg(m_Cooldown->GetRemainingTime())})
            .value_or(std::string()));
}

void CarsCollectionCooldownBehaviour::Close() {
    // When the upgrade is ready, the close button takes the car instead of dismissing the dialog,
    // and the presenter is not called from here. Before that, or without a take part, it is a
    // plain close.
    if (IsReady() && Take != nullptr) {
        Take->Take();
        return;
    }
    if (Presenter != nullptr) {
        Presenter->Close();
    }
}

void CarsCollectionCooldownBehaviour::OnDestroy() {
    // Ends the subscription made in Awake, so a cooldown that completes later does not call into a
    // destroyed behaviour.
    m_Completed.Reset();
}

}  // namespace GameCollection
