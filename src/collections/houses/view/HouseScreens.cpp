/*
 * Fills the house cards and drives buying and waiting on them. The list's factory builds a card
 * and hands the house to each house component on it; the components share that item, and those
 * with a view update read its state anew each time. A confirmed tap or the end of a wait goes to
 * the buyer or the item first and to the update dispatcher after that.
 */
#include "collections/houses/view/HouseScreens.h"

#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "store/view/StoreItemViews.h"

#include <utility>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/CompositeFormat.h"

namespace GameCollection {

namespace {

void ShowHousePart(engine::GameObject* object, bool visible) {
    if (object != nullptr) {
        object->SetActive(visible);
    }
}

}  // namespace

HouseIconSpriteAtlas::HouseIconSpriteAtlas(std::string resourcesPath,
                                           std::shared_ptr<const engine::Sprites> sprites)
    : m_ResourcesPath(std::move(resourcesPath)), m_Sprites(std::move(sprites)) {}

std::shared_ptr<HouseIconSpriteAtlas> HouseIconSpriteAtlas::Create(
    std::string resourcesPath, const std::shared_ptr<const engine::Resources>& resources) {
    std::shared_ptr<engine::Sprites> sprites;
    if (resources != nullptr) {
        sprites = std::make_shared<engine::Sprites>();
        if (!sprites->Load(*resources)) {
            // A table that failed to load is dropped rather than kept: with null the lookup is
            // skipped, while an empty table would make each icon count as missing.
            sprites.reset();
        }
    }
    return std::make_shared<HouseIconSpriteAtlas>(std::move(resourcesPath), std::move(sprites));
}

std::optional<std::string> HouseIconSpriteAtlas::GetSprite(const ICollectionItem& item) const {
    // Checked before the path is built, because the name becomes part of it: "Villa" under
    // "Houses" gives "Houses/Villa".
    if (!engine::IsSafeName(item.Name())) {
        engine::Log::Warning("Houses: no icon for the name \"" + item.Name() + "\", which is no safe name");
        return std::nullopt;
    }
    std::string path = m_ResourcesPath + "/" + item.Name();
    if (m_Sprites != nullptr && m_Sprites->Find(path) == nullptr) {
        engine::Log::Warning("Houses: no icon " + path);
        return std::nullopt;
    }
    return path;
}

engine::GameObject* HouseCollectionItemsListBehaviour::ItemsFactory::Create(const HousePtr& key,
                                                                            float /*width*/) {
    engine::GameObject* card = m_Factory->Create(m_CardTemplate, nullptr);
    if (card == nullptr) {
        return nullptr;
    }
    // One card can carry several of these parts, such as icon, buy button, countdown and stars;
    // each gets the same shared house.
    for (IHouseItemComponent* component : card->GetComponentsInChildren<IHouseItemComponent>(true)) {
        component->SetItem(key);
    }
    return card;
}

void HouseCollectionItemsListBehaviour::Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                                             di::Optional<SimpleCollection> collection) {
    m_SimpleCollection = std::move(collection);
    if (m_List != nullptr && !m_CardTemplate.empty()) {
        // The template and the height are copied into the factory, so they must be set before this
        // runs; later changes to the fields do not reach it.
        m_List->SetFactory(std::make_shared<ItemsFactory>(std::move(factory), m_CardTemplate, m_CardHeight));
    }
}

// Scans the whole list, so the last Completed house decides, even after a gap: Completed, Idle,
// Completed, Idle gives 3. When the last house is Completed the result steps back onto it, and an
// empty list goes from 0 to -1 and back up to 0.
int HouseCollectionItemsListBehaviour::FocusIndex(const std::vector<HousePtr>& houses) {
    int focus = 0;
    for (int i = 0; i < static_cast<int>(houses.size()); ++i) {
        if (houses[static_cast<std::size_t>(i)]->State() == SimpleItemState::Completed) {
            focus = i + 1;
        }
    }
    if (focus >= static_cast<int>(houses.size())) {
        focus = static_cast<int>(houses.size()) - 1;
    }
    return std::max(focus, 0);
}

void HouseCollectionItemsListBehaviour::OnEnable() {
    if (m_List == nullptr || !m_SimpleCollection) {
        return;
    }
    const std::vector<HousePtr> houses = m_SimpleCollection->GetHouses();
    m_List->SetItems(houses, FocusIndex(houses));
}

void HouseCollectionItemBehaviour::SetItem(const HousePtr& item) {
    m_Item = item;
    if (m_Icon != nullptr && m_SpriteAtlas) {
        // Without a picture the icon's place stays empty.
        const std::optional<std::string> sprite = m_SpriteAtlas->GetSprite(*m_Item);
        m_Icon->SetSprite(sprite.value_or(std::string()));
        m_Icon->GetGameObject().SetActive(sprite.has_value());
    }
    if (m_Title.m_Label != nullptr && m_Localization) {
        // A name without a translation is shown as it is; "Villa" is looked up as
        // "ItemsTitles/Villa".
        m_Title.m_Label->SetText(
            m_Localization->Translate("ItemsTitles/" + m_Item->Name()).value_or(m_Item->Name()));
    }
    if (m_StoreItem != nullptr && m_StoreItemsFactory) {
        StoreView::StoreItemsHelper::SetItem(*m_StoreItem, m_StoreItemsFactory->CreateItem(m_Item->Name()));
    }
    UpdateView(false);
}

void HouseCollectionItemBehaviour::UpdateView(bool /*animated*/) {
    // A card without a house yet looks Idle. The comparisons below switch on the panel of one
    // state and hide the others, and the badge goes along with the Active one.
    const SimpleItemState state = m_Item ? m_Item->State() : SimpleItemState::Idle;
    ShowHousePart(m_IdleState, state == SimpleItemState::Idle);
    ShowHousePart(m_CompletedState, state == SimpleItemState::Completed);
    ShowHousePart(m_CooldownState, state == SimpleItemState::Cooldown);
    ShowHousePart(m_ActiveState, state == SimpleItemState::Active);
    ShowHousePart(m_Badge, state == SimpleItemState::Active);
    if (m_Background.m_Target != nullptr) {
        m_Background.m_Target->SetSprite(state == SimpleItemState::Completed ? m_Background.m_CompletedSprite
                                                                             : m_Background.m_IdleSprite);
    }
    if (m_Title.m_Label != nullptr) {
        // The active colour marks a Completed house, not one in the Active state, which keeps the
        // idle colour like the rest.
        m_Title.m_Label->SetColour(state == SimpleItemState::Completed ? m_Title.m_ActiveColour
                                                                       : m_Title.m_IdleColour);
    }
}

// The buyer and the balance are later used without a check and must be present; the optional
// services are tested at each use, so a layer that lacks one loses just that step.
void HouseCollectionBuyBehaviour::Init(
    std::shared_ptr<HouseBuyer> buyer, di::Optional<ProjectUtils::UpdateDispatcher> updates,
    di::Optional<GameView::GameNavigator> navigator,
    di::Optional<StoreItemsIntegration::ISoftCurrencyPriceFormatter> priceFormatter,
    std::shared_ptr<GameCore::Balance> coins, di::Optional<GameView::IPurchaseAlert> alert,
    di::Optional<GameView::DialogManager> dialogs) {
    m_Buyer = std::move(buyer);
    m_UpdateDispatcher = std::move(updates);
    m_Navigator = std::move(navigator);
    m_PriceFormatter = std::move(priceFormatter);
    m_CoinsBalance = std::move(coins);
    m_ActivationAlert = std::move(alert);
    m_DialogManager = std::move(dialogs);
}

void HouseCollectionBuyBehaviour::Awake() {
    if (m_StatesBehaviour != nullptr) {
        // The listener captures this, so it is tied to the lifetime of the card's game object.
        m_StatesBehaviour->AddListener(GetGameObject().GetLifetime(), [this] { Buy(); });
    }
}

void HouseCollectionBuyBehaviour::SetItem(const HousePtr& item) {
    m_Item = item;
    if (m_StatesBehaviour != nullptr && m_PriceFormatter) {
        m_StatesBehaviour->SetText(m_PriceFormatter->Print(m_Item->Cost()));
    }
    UpdateView(false);
}

void HouseCollectionBuyBehaviour::UpdateView(bool /*animated*/) {
    if (m_StatesBehaviour != nullptr && m_Item) {
        m_StatesBehaviour->SetDisabledState(!m_CoinsBalance->IsEnough(m_Item->Cost()));
    }
}

void HouseCollectionBuyBehaviour::Buy() {
    // Stops a tap on a house that is still waiting or already owned, whatever the button shows.
    if (!m_Item || m_Item->State() != SimpleItemState::Active) {
        return;
    }
    // The look may be a refresh behind the balance: the buyer is asked again.
    if (!m_Buyer->CanBuy(*m_Item)) {
        if (m_Navigator) {
            m_Navigator->OpenCoinsStore();
        }
        return;
    }
    // A house that would bring the balance low is bought only once the player confirms.
    if (m_ActivationAlert && m_DialogManager && m_ActivationAlert->IsActive(m_Item->Name())) {
        auto* confirmation =
            m_DialogManager->Open<GameView::DialogConfirmationBehaviour>(GameView::DialogNames::ConfirmItem);
        if (confirmation != nullptr) {
            // The card may be gone by the time the player answers, and the balance changed.
            confirmation->SetConfirmationHandler(
                [buyer = m_Buyer, item = m_Item, updates = m_UpdateDispatcher] {
                    if (buyer->CanBuy(*item)) {
                        BuyHouse(*buyer, item, updates.get());
                    }
                });
            // From here the handler alone makes the purchase; going on would buy before the player
            // answers.
            return;
        }
    }
    BuyHouse(*m_Buyer, m_Item, m_UpdateDispatcher.get());
}

// Static and fed by arguments, so the dialog's handler can call it after the card is gone. The
// post comes after the purchase, so whoever reacts to it sees the outcome.
void HouseCollectionBuyBehaviour::BuyHouse(HouseBuyer& buyer, const HousePtr& item,
                                           ProjectUtils::UpdateDispatcher* updates) {
    buyer.Buy(item, false);
    if (updates != nullptr) {
        updates->Post();
    }
}

void CooldownBehaviour::Init(di::Optional<LocalizationUtils::Localization> localization,
                             std::shared_ptr<HouseCooldown> cooldown,
                             di::Optional<ProjectUtils::UpdateDispatcher> updates) {
    m_Localization = std::move(localization);
    m_Cooldown = std::move(cooldown);
    m_UpdateDispatcher = std::move(updates);
}

void CooldownBehaviour::Start() {
    // The shared countdown can complete without a tick of this card; the state check skips the
    // event when this house is not waiting.
    m_Completed = m_Cooldown->CompletedEvent().Subscribe([this] {
        if (InCooldown()) {
            EndCooldown();
        }
    });
    // A house with no wait gets no timer here; a later view update creates one if the house is
    // still cooling down.
    if (InCooldown() && m_Item->Cooldown() != platform::TimeSpan::zero()) {
        CreateTimer();
        UpdateTimer();
    }
}

void CooldownBehaviour::OnDestroy() {
    m_Completed.Reset();
}

void CooldownBehaviour::UpdateView(bool /*animated*/) {
    if (InCooldown() && m_Timer == nullptr) {
        CreateTimer();
    }
    UpdateTimer();
}

platform::TimeSpan CooldownBehaviour::GetTimeRemain() const {
    return m_Cooldown ? m_Cooldown->GetRemainTime() : platform::TimeSpan::zero();
}

void CooldownBehaviour::CreateTimer() {
    if (m_Timer != nullptr) {
        return;
    }
    m_Timer = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    m_Timer->SetTimer([this] { return GetTimeRemain(); },
                      [this](platform::TimeSpan remain) { TickTimer(remain); });
}

void CooldownBehaviour::UpdateTimer() {
    if (m_Timer == nullptr) {
        return;
    }
    if (!InCooldown()) {
        m_Timer->StopTimer();
        return;
    }
    // The shared countdown starts before the card's own timer, which does no more than show the
    // time left and watch for zero.
    if (!m_Timer->IsStarted()) {
        m_Cooldown->StartTimer(m_Item->Cooldown());
        // Without a synchronised clock the wait cannot start: the next refresh asks again.
        if (m_Cooldown->IsStarted()) {
            m_Timer->StartTimer();
        }
    } else if (!m_Cooldown->HasRemainTime()) {
        // The wait ran out without a tick that ended it, so the refresh does.
        EndCooldown();
    }
}

void CooldownBehaviour::TickTimer(platform::TimeSpan remain) {
    UpdateLabel();
    // Zero can also mean that no countdown is bound or running; without the IsStarted test it
    // could end a wait that never began.
    if (InCooldown() && remain <= platform::TimeSpan::zero() && m_Cooldown->IsStarted()) {
        EndCooldown();
    }
}

void CooldownBehaviour::UpdateLabel() {
    if (m_Label == nullptr) {
        return;
    }
    const std::string remain = TextUtils::CompositeFormat::FormatArgument(nullptr, "c", GetTimeRemain());
    if (m_Localization) {
        m_Label->SetText(LocalizationUtils::LocalizedFormat(m_Localization, m_String).ToString({remain}));
    } else {
        m_Label->SetText(remain);
    }
}

// Three paths lead here: the completed event, a tick at zero and a refresh with no time left. Each
// checks InCooldown first, which also rules out a null m_Item, and once the state is Active that
// check fails, so a later path does nothing. The post comes last, when the countdown is stopped
// and the house can be bought.
void CooldownBehaviour::EndCooldown() {
    m_Cooldown->Stop();
    if (m_Timer != nullptr) {
        m_Timer->StopTimer();
    }
    m_Item->SetState(SimpleItemState::Active);
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

void HouseStarFormatter::SetItem(const HousePtr& item) {
    m_Item = item;
    if (m_Item && m_Label != nullptr) {
        const std::string format = m_Format.empty() ? std::string("{0}") : m_Format;
        m_Label->SetText(
            m_Localization
                ? LocalizationUtils::LocalizedFormat(m_Localization, format).ToString({m_Item->Stars()})
                : std::to_string(m_Item->Stars()));
    }
}

}  // namespace GameCollection
