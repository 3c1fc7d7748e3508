/*
 * Connects the car widgets with the game's services: each view holds a current car, draws it in
 * UpdateView and answers taps in its own methods. Init supplies the services and must come first,
 * since the required ones are asserted there and then used without checks. Optional services and
 * widget pointers are tested before use. Price and upgrade buttons stay tappable when they look
 * disabled, so their tap methods repeat the tests made for drawing and choose between the action,
 * an explanation and a store. The info panel decides which of these parts are visible for the
 * focused car.
 */
#include "collections/cars/screens/CarsCollectionViews.h"

#include <utility>

#include "collections/cars/screens/CarsCollectionDialogs.h"
#include "engine/resources/PathCheck.h"
#include "util/text/PluralNoun.h"
#include "values/Assert.h"

namespace GameCollection {

namespace {

// Lets a layout leave out a part: a null pointer is skipped instead of being treated as an error.
void ShowIfPresent(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

std::string CarsCollectionIconBehavior::GetSprite(const Item& car) const {
    // An upgraded car is drawn with its base car's picture, so the two share one sprite. Without
    // upgrade info, or for a car with no base, the car's own name is used.
    const ItemPtr base = m_UpgradeInfo ? m_UpgradeInfo->GetBaseItem(car.Name()) : nullptr;
    const std::string& name = base != nullptr ? base->Name() : car.Name();
    // The name comes from a table a download may replace: a plain name only.
    if (!engine::IsSafeName(name)) {
        // An empty path is the signal for no picture; UpdateView then hides both images instead of
        // loading something.
        return {};
    }
    return std::string(ResourcesPath) + "/" + name;
}

void CarsCollectionIconBehavior::UpdateView(bool) {
    if (Icon == nullptr || HiddenIcon == nullptr) {
        return;
    }
    // No car and an unusable name both end in an empty sprite, so the two conditions below treat
    // them alike.
    const std::string sprite = Car() != nullptr ? GetSprite(*Car()) : std::string();
    Icon->SetSprite(sprite);
    HiddenIcon->SetSprite(sprite);
    const bool collected = Car() != nullptr && Car()->IsCollected();
    // Collected cars show the coloured image, others the silhouette. The conditions exclude each
    // other, and with an empty sprite both images are off.
    Icon->GetGameObject().SetActive(collected && !sprite.empty());
    HiddenIcon->GetGameObject().SetActive(!collected && !sprite.empty());
}

void CarsCollectionTitleBehaviour::UpdateView(bool) {
    if (Label == nullptr) {
        return;
    }
    std::string title;
    if (Car() != nullptr) {
        // The raw name stands in when there is no title table or it has no entry, so a car always
        // gets some text. With no car the label is cleared.
        title = m_Titles ? m_Titles->GetTitle(Car()->Name()).value_or(Car()->Name()) : Car()->Name();
    }
    Label->SetText(title);
}

void CarStarTextBehaviour::Init(std::shared_ptr<const LocalizationUtils::Localization> localization,
                                std::shared_ptr<const CarsUpgradeResolver> resolver) {
    m_Localization = std::move(localization);
    m_Resolver = std::move(resolver);
    DebugUtils::Assert::IsNotNull(m_Localization);
    DebugUtils::Assert::IsNotNull(m_Resolver);
}

// The normal route for the focused car. When an owner hands over the item, this call is ignored,
// so the shared update of the focused car cannot overwrite it.
void CarStarTextBehaviour::SetItem(const ItemPtr& item) {
    if (!HandedByOwner) {
        Show(item);
    }
}

// The owner's route, which works whatever HandedByOwner says. A null item is ignored and the
// previous car stays.
void CarStarTextBehaviour::Show(const ItemPtr& item) {
    if (item != nullptr) {
        // The base class method is named explicitly, because the override above would drop the
        // item whenever HandedByOwner is set.
        CarView::SetItem(item);
    }
}

void CarStarTextBehaviour::UpdateView(bool) {
    if (Label == nullptr) {
        return;
    }
    // Stars are shown for a car that is not yet upgraded. The label's object is switched, not this
    // one.
    Label->GetGameObject().SetActive(Car() != nullptr && !m_Resolver->IsUpgraded(Car().get()));
    if (Car() != nullptr) {
        // The count is passed as a plural noun so the translation can choose its word form. If the
        // format is not found, the bare number is shown, for example 3.
        Label->SetText(
            m_Localization->Format(FormatKey, {TextUtils::FormatArg(TextUtils::PluralNoun(Car()->Stars()))})
                .value_or(std::to_string(Car()->Stars())));
    }
}

void CarsCollectionPropertiesBehaviour::UpdateView(bool) {
    // The formatter is checked instead of asserted; without it the rows keep the state they were
    // built with.
    if (!m_Formatter) {
        return;
    }
    for (const Property& property : Properties) {
        // The car may be null here, and is passed on as such to both formatter calls. The panel
        // and the label are handled separately, so a property may have just one of them.
        ShowIfPresent(property.Panel, CarsPropertyFormatter::IsAvailable(Car().get(), property.Type));
        if (property.Label != nullptr) {
            property.Label->SetText(m_Formatter->Print(Car().get(), property.Type));
        }
    }
}

void CarsCollectionInfoPanelBehaviour::Init(std::shared_ptr<const BuyStatusManager> buyStatus,
                                            std::shared_ptr<const SellStatusManager> sellStatus,
                                            std::shared_ptr<const CarsCollection> collection) {
    m_BuyStatus = std::move(buyStatus);
    m_SellStatus = std::move(sellStatus);
    m_Collection = std::move(collection);
    DebugUtils::Assert::IsNotNull(m_BuyStatus);
    DebugUtils::Assert::IsNotNull(m_SellStatus);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

bool CarsCollectionInfoPanelBehaviour::ShowsSell(const Item* car, const SellStatusManager& sellStatus) {
    return car != nullptr && car->IsCollected() && sellStatus.CouldBeSold(car->Name());
}

void CarsCollectionInfoPanelBehaviour::UpdateView(bool) {
    const Item* car = Car().get();
    // The split between owned and not owned: InfoPart needs it true and BuyPart false, which is
    // why those two can share one place in the layout. A car that is neither collected nor open
    // for collecting shows neither.
    const bool collected = car != nullptr && car->IsCollected();
    ShowIfPresent(InfoPart, collected);
    ShowIfPresent(BuyPart, car != nullptr && !collected && m_BuyStatus->IsCollectingAvailable(*car));
    ShowIfPresent(SellPart, ShowsSell(car, *m_SellStatus));
    // The garage part depends on the upgraded version, not on the car itself: it appears once the
    // item named as this car's upgrade has been collected.
    const ItemPtr upgrade =
        car != nullptr && car->UpgradedItemName() ? m_Collection->GetItem(*car->UpgradedItemName()) : nullptr;
    ShowIfPresent(TransferPart, upgrade != nullptr && upgrade->IsCollected());
}

// Dialogs are closed first so that none stays open over the store. Either service may be absent,
// and the other step still runs.
void CarsShortfall::OpenCoinsStore() const {
    if (Dialogs) {
        Dialogs->Close();
    }
    if (Navigator) {
        Navigator->OpenCoinsStore();
    }
}

void CarsShortfall::OpenTicketsStore() const {
    if (Dialogs) {
        Dialogs->Close();
    }
    if (Navigator) {
        Navigator->OpenTicketsStore();
    }
}

void CarsCollectionBuyBehaviour::Init(std::shared_ptr<const BuyStatusManager> status,
                                      std::shared_ptr<SoftCurrencyPurchaser> purchaser,
                                      std::shared_ptr<const LocalizationUtils::Localization> localization,
                                      di::Optional<GameView::UnlockDialogManager> unlockDialog,
                                      di::Optional<GameView::DialogManager> dialogs,
                                      di::Optional<GameView::GameNavigator> navigator) {
    m_Status = std::move(status);
    m_Purchaser = std::move(purchaser);
    m_Localization = std::move(localization);
    m_UnlockDialog = std::move(unlockDialog);
    // The two optional services are kept together for the case of too little money; they are not
    // asserted, as purchases work without them.
    m_Shortfall = {std::move(dialogs), std::move(navigator)};
    DebugUtils::Assert::IsNotNull(m_Status);
    DebugUtils::Assert::IsNotNull(m_Purchaser);
    DebugUtils::Assert::IsNotNull(m_Localization);
}

// Possible decides whether a button is visible, while available and enough money decide how it
// looks. A car priced in coins that the player cannot afford thus keeps a visible button in its
// disabled look. The funds are passed in as flags, so this needs no purchaser.
void CarPriceButtons::Show(ProjectUtils::ButtonWithStatesBehaviour* coins,
                           ProjectUtils::ButtonWithStatesBehaviour* tickets, const Item* car,
                           const BuyStatusManager& status,
                           const LocalizationUtils::Localization& localization, bool enoughCoins,
                           bool enoughTickets) {
    if (coins != nullptr) {
        coins->GetGameObject().SetActive(car != nullptr && status.IsPurchaseForCoinsPossible(*car));
        // With no car the button has just been hidden, so its text and state can stay as they
        // were.
        if (car != nullptr) {
            coins->SetText(localization
                               .Format(CarsCollectionBuyBehaviour::CoinsFormat,
                                       {TextUtils::FormatArg(car->GetBuyCost())})
                               .value_or(std::string()));
            coins->SetDisabledState(!status.IsPurchaseForCoinsAvailable(*car) || !enoughCoins);
        }
    }
    if (tickets != nullptr) {
        tickets->GetGameObject().SetActive(car != nullptr && status.IsPurchaseForTicketsPossible(*car));
        if (car != nullptr) {
            tickets->SetText(localization
                                 .Format(CarsCollectionBuyBehaviour::TicketsFormat,
                                         {TextUtils::FormatArg(TextUtils::PluralNoun(car->GetTicketsCost()))})
                                 .value_or(std::string()));
            // Tickets have no availability test, in line with ActivateForTickets, which never
            // opens the unlock dialog.
            tickets->SetDisabledState(!enoughTickets);
        }
    }
}

void CarsCollectionBuyBehaviour::UpdateView(bool) {
    const Item* car = Car().get();
    CarPriceButtons::Show(CoinsButton, TicketsButton, car, *m_Status, *m_Localization,
                          car != nullptr && m_Purchaser->HasEnoughCoins(*car),
                          car != nullptr && m_Purchaser->HasEnoughTickets(*car));
}

// Handles a tap in either look of the button. A car that is not yet available leads to the unlock
// dialog even if the player has enough coins; after that the funds decide between the purchase and
// the coins store.
void CarsCollectionBuyBehaviour::ActivateForCoins() {
    if (Car() == nullptr || !m_Status->IsPurchaseForCoinsPossible(*Car())) {
        return;
    }
    if (!m_Status->IsPurchaseForCoinsAvailable(*Car())) {
        if (m_UnlockDialog) {
            m_UnlockDialog->Show(Car()->Name());
        }
    } else if (m_Purchaser->HasEnoughCoins(*Car())) {
        m_Purchaser->PurchaseForCoins(Car());
    } else {
        m_Shortfall.OpenCoinsStore();
    }
}

// The same course without the unlock step: too few tickets lead straight to the tickets store.
void CarsCollectionBuyBehaviour::ActivateForTickets() {
    if (Car() == nullptr || !m_Status->IsPurchaseForTicketsPossible(*Car())) {
        return;
    }
    if (m_Purchaser->HasEnoughTickets(*Car())) {
        m_Purchaser->PurchaseForTickets(Car());
    } else {
        m_Shortfall.OpenTicketsStore();
    }
}

void CarsCollectionFreeButtonBehaviour::Init(std::shared_ptr<const BuyStatusManager> status,
                                             std::shared_ptr<CarMiniGameController> game,
                                             di::Optional<GameView::UnlockDialogManager> unlockDialog,
                                             di::Optional<GameView::LayersManager> layers) {
    m_Status = std::move(status);
    m_Game = std::move(game);
    m_UnlockDialog = std::move(unlockDialog);
    m_Layers = std::move(layers);
    DebugUtils::Assert::IsNotNull(m_Status);
    DebugUtils::Assert::IsNotNull(m_Game);
}

void CarsCollectionFreeButtonBehaviour::UpdateView(bool) {
    // With no car the button keeps its last state, whereas the price buttons are hidden in that
    // case.
    if (Button == nullptr || Car() == nullptr) {
        return;
    }
    Button->GetGameObject().SetActive(m_Status->IsCollectingForMiniGamePossible(*Car()));
    Button->SetDisabledState(!m_Status->IsCollectingForMiniGameAvailable(*Car()));
}

void CarsCollectionFreeButtonBehaviour::Activate() {
    if (Car() == nullptr || !m_Status->IsCollectingForMiniGamePossible(*Car())) {
        return;
    }
    // The button is visible but disabled in this case, and the tap explains what unlocks the car
    // instead of starting the game.
    if (!m_Status->IsCollectingForMiniGameAvailable(*Car())) {
        if (m_UnlockDialog) {
            m_UnlockDialog->Show(Car()->Name());
        }
        return;
    }
    // The game must be given its car before its layer opens, so that the layer finds a game ready
    // for this car.
    m_Game->InitGame(Car());
    if (m_Layers) {
        m_Layers->OpenLocation(GameView::GameLayer::CarTwoCards);
    }
}

void CarsCollectionUpgradeButtonBehaviour::Init(
    std::shared_ptr<const CarsCollection> collection, std::shared_ptr<const CarsUpgradeResolver> resolver,
    std::shared_ptr<const BuyStatusManager> status, std::shared_ptr<const CarCooldown> cooldown,
    di::Optional<GameView::DialogManager> dialogs, di::Optional<GameView::PopUpHintManager> hints,
    di::Optional<GameCore::BestJobInfo> bestJob, di::Optional<GameView::GuardUnlockInfo> unlockInfo) {
    m_Collection = std::move(collection);
    m_Resolver = std::move(resolver);
    m_Status = std::move(status);
    m_Cooldown = std::move(cooldown);
    m_Dialogs = std::move(dialogs);
    m_Hints = std::move(hints);
    m_BestJob = std::move(bestJob);
    m_UnlockInfo = std::move(unlockInfo);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_Status);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

// Takes the base car and looks up the version it can become. The stars are handed over before
// UpdateView, which then draws them for the new upgrade.
void CarsCollectionUpgradeButtonBehaviour::SetItem(const ItemPtr& item) {
    Car() = item;
    m_Upgrade = item != nullptr && item->UpgradedItemName() ? m_Collection->GetItem(*item->UpgradedItemName())
                                                            : nullptr;
    // With no upgrade the star view keeps its old item, which does no harm to the display because
    // UpdateView hides the holder around it.
    if (m_Upgrade != nullptr && StarText != nullptr) {
        StarText->Show(m_Upgrade);
    }
    UpdateView(false);
}

bool CarsCollectionUpgradeButtonBehaviour::CouldBeUpgraded() const {
    return m_Upgrade != nullptr && !m_Resolver->IsUpgraded(m_Upgrade.get()) &&
           m_Resolver->CanBeUpgraded(m_Upgrade.get());
}

// A car without an upgrade counts as locked, so callers may use this without testing m_Upgrade
// first.
bool CarsCollectionUpgradeButtonBehaviour::IsLocked() const {
    return m_Upgrade == nullptr || !m_Status->IsCollectingAvailable(*m_Upgrade);
}

void CarsCollectionUpgradeButtonBehaviour::UpdateView(bool animated) {
    if (Button == nullptr) {
        return;
    }
    // Visibility asks whether an upgrade is still to be had, the disabled look whether it can be
    // had now. A locked upgrade therefore stays in view, and a tap on it can give a hint.
    const bool shown = m_Upgrade != nullptr && !m_Resolver->IsUpgraded(m_Upgrade.get());
    ShowIfPresent(Holder, shown);
    Button->GetGameObject().SetActive(shown);
    Button->SetDisabledState(!CouldBeUpgraded() || IsLocked());
    if (StarText != nullptr) {
        StarText->UpdateView(animated);
    }
}

std::string CarsCollectionUpgradeButtonBehaviour::GetHintText() const {
    const auto describe = [this](std::string_view name) {
        return m_UnlockInfo ? m_UnlockInfo->GetUnlockDescription(std::string(name)).value_or(std::string())
                            : std::string();
    };
    // Before the start job has been reached, the hint is about the very first upgrade, whatever
    // car is in focus. Afterwards it is about the focused car. Without job info the first case
    // applies.
    if (m_BestJob && m_BestJob->WasBetterOrEqualJobInCurrentGame(UpgradeStartJob)) {
        const auto& all = m_Collection->GetAllItems();
        // The comparison is between pointers, so it holds only if the focused car is the
        // collection's own object and not a copy.
        const bool first = !all.empty() && Car() != nullptr && all.front() == Car();
        // Later cars get the general condition text; the first car gets the unlock description of
        // its own upgrade. An empty result means that no hint is shown.
        if (!first) {
            return std::string(UpgradeConditionKey);
        }
        return m_Upgrade != nullptr ? describe(m_Upgrade->Name()) : std::string();
    }
    return describe(FirstUpgradeName);
}

// Serves both the upgrade and the take button. Locks are tested first, then the cooldown selects
// the dialog. The cooldown dialog is given the upgrade, the other one the base car, and a dialog
// that fails to open is skipped.
void CarsCollectionUpgradeButtonBehaviour::OpenUpgradeDialog() {
    if (!CouldBeUpgraded() || IsLocked()) {
        const std::string text = GetHintText();
        if (m_Hints && !text.empty() && Button != nullptr) {
            m_Hints->Show(text, &Button->GetRectTransform(), GameView::PopUpHintLocation::Bottom, true);
        }
        return;
    }
    if (!m_Dialogs) {
        return;
    }
    if (m_Cooldown->InProgress()) {
        if (auto* dialog = m_Dialogs->Open<CarsCollectionCooldownBehaviour>(CooldownDialogName)) {
            dialog->SetItem(m_Upgrade);
        }
    } else if (auto* dialog = m_Dialogs->Open<CarsCollectionUpgradeDialogBehaviour>(UpgradeDialogName)) {
        dialog->SetItem(Car());
    }
}

void CarsCollectionTransferBehaviour::Init(std::shared_ptr<Transfer> transfer,
                                           di::Optional<CollectionGuard> guard) {
    m_Transfer = std::move(transfer);
    m_Guard = std::move(guard);
    DebugUtils::Assert::IsNotNull(m_Transfer);
}

void CarsCollectionTransferBehaviour::CloseCollection() {
    m_Transfer->CloseCollection();
}

// With an item set, the list opens at that car; otherwise the transfer chooses where it starts.
void CarsCollectionTransferBehaviour::Open2DCollection() {
    if (m_Item != nullptr) {
        m_Transfer->Open2DCarsCollection(m_Item->Name());
    } else {
        m_Transfer->Open2DCarsCollection();
    }
}

void CarsCollectionTransferBehaviour::Open3DCollection() {
    // The garage is asked for the upgraded version of the car, matching the condition under which
    // the info panel shows its button.
    if (m_Item != nullptr && m_Item->UpgradedItemName()) {
        m_Transfer->Open3DCarsCollectionIfAvailable(*m_Item->UpgradedItemName(), true);
    } else {
        m_Transfer->Open3DCarsCollectionIfAvailable(true);
    }
}

// Opens the first unlocked collection in the fixed order cars, houses, yachts. If houses and
// yachts are both unlocked but cars are not, houses open. With no guard, or nothing unlocked, the
// call has no effect.
void CarsCollectionTransferBehaviour::OpenAnyUnlockedCollection() {
    if (!m_Guard) {
        return;
    }
    if (m_Guard->IsCarsCollectionUnlocked()) {
        Open2DCollection();
    } else if (m_Guard->IsSimpleCollectionUnlocked(SimpleItemCategory::House)) {
        m_Transfer->OpenHouseCollection();
    } else if (m_Guard->IsSimpleCollectionUnlocked(SimpleItemCategory::Yacht)) {
        m_Transfer->OpenYachtCollectionIfAvailable(true);
    }
}

// Goes to the transfer without asking m_Guard, so it also works where no guard was supplied.
void CarsCollectionTransferBehaviour::OpenYachtCollection() {
    m_Transfer->OpenYachtCollectionIfAvailable(true);
}

}  // namespace GameCollection
