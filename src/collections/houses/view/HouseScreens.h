/*
 * Declares the parts of a house card and the list that shows the cards. The list makes cards
 * through its factory, which gives one shared house to the card's components; each draws its own
 * share of it. Init supplies the services first, SetItem then binds the house, and UpdateView
 * redraws what depends on state or balance. The public pointer fields name widgets and may be
 * null, in which case that part is skipped.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/houses/HouseBuyer.h"
#include "collections/houses/HouseCooldown.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/houses/SimpleItem.h"
#include "core/money/Balance.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Rgba.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IPurchaseAlert.h"
#include "shell/navigation/GameNavigator.h"
#include "store/items/ISoftCurrencyPriceFormatter.h"
#include "store/items/ItemsFactory.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/Localization.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace GameCollection {

using HousePtr = std::shared_ptr<HouseSimpleItemDecorator>;

// A part of a house card that shows the card's house.
class IHouseItemComponent {
public:
    virtual ~IHouseItemComponent() = default;
    // The factory calls this on a card it has just made; the house is shared with the card's other
    // parts, so a state set by one is seen by all.
    virtual void SetItem(const HousePtr& item) = 0;
};

// House icons are "{path}/{house name}"; a name the table brings is checked first.
class HouseIconSpriteAtlas {
public:
    HouseIconSpriteAtlas(std::string resourcesPath, std::shared_ptr<const engine::Sprites> sprites);
    // Over the built-in art table of the resources, when there are resources.
    static std::shared_ptr<HouseIconSpriteAtlas> Create(
        std::string resourcesPath, const std::shared_ptr<const engine::Resources>& resources);

    // None, with one log line, for a name that is no safe name or has no picture.
    std::optional<std::string> GetSprite(const ICollectionItem& item) const;

private:
    std::string m_ResourcesPath;
    // Absent when the art table is not read: every safe name counts as a picture then.
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

// The layer's list of house cards, opened on the first house not yet owned.
class HouseCollectionItemsListBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<HouseCollectionItemsListBehaviour> {
public:
    using List = ProjectUtils::LazyListBehaviour<HousePtr>;

    class ItemsFactory final : public ProjectUtils::IItemsFactory<HousePtr> {
    public:
        ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, std::string cardTemplate,
                     float height)
            : m_Factory(std::move(factory)), m_CardTemplate(std::move(cardTemplate)), m_Height(height) {}
        float GetHeight(const HousePtr&) override { return m_Height; }
        engine::GameObject* Create(const HousePtr& key, float width) override;
        bool Release(engine::GameObject*, const HousePtr&) override { return false; }

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
        std::string m_CardTemplate;
        float m_Height;
    };

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, di::Optional<SimpleCollection>>;
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
              di::Optional<SimpleCollection> collection);

    List* m_List = nullptr;
    std::string m_CardTemplate;
    float m_CardHeight = 0.0f;

    // Just after the last owned house, or the last house.
    static int FocusIndex(const std::vector<HousePtr>& houses);

protected:
    void OnEnable() override;

private:
    // Null when no collection is bound; OnEnable then leaves the list as it is.
    std::shared_ptr<const SimpleCollection> m_SimpleCollection;
};

// A house card: its icon, title and the panel of its state.
class HouseCollectionItemBehaviour final : public engine::Behaviour,
                                           public IHouseItemComponent,
                                           public ProjectUtils::IUpdateComponent,
                                           public ProjectUtils::Injectable<HouseCollectionItemBehaviour> {
public:
    // Two pictures for four states: the completed one for an owned house, the idle one for Idle,
    // Active and Cooldown alike.
    struct Background {
        std::string m_IdleSprite;
        std::string m_CompletedSprite;
        engine::widgets::Image* m_Target = nullptr;
    };
    struct Title {
        engine::Rgba m_IdleColour{};
        engine::Rgba m_ActiveColour{};
        engine::widgets::Text* m_Label = nullptr;
    };

    using Inject = di::Deps<di::Optional<HouseIconSpriteAtlas>, di::Optional<LocalizationUtils::Localization>,
                            di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<HouseIconSpriteAtlas> atlas,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<StoreItemsIntegration::ItemsFactory> storeItems) {
        m_SpriteAtlas = std::move(atlas);
        m_Localization = std::move(localization);
        m_StoreItemsFactory = std::move(storeItems);
    }

    Background m_Background;
    Title m_Title;
    // Hidden, with an empty sprite, when the atlas gives no path; left as laid out when no atlas
    // is bound.
    engine::widgets::Image* m_Icon = nullptr;
    // One panel for each state; UpdateView switches all four, so a panel does not have to start
    // hidden.
    engine::GameObject* m_IdleState = nullptr;
    engine::GameObject* m_CompletedState = nullptr;
    engine::GameObject* m_CooldownState = nullptr;
    engine::GameObject* m_ActiveState = nullptr;
    engine::GameObject* m_Badge = nullptr;
    // Takes the store's item of the house's name.
    engine::GameObject* m_StoreItem = nullptr;

    // The house must not be null: its name is the key for the icon, the title and the store item.
    // These are filled here alone, while UpdateView redraws just what depends on the state.
    void SetItem(const HousePtr& item) override;
    void UpdateView(bool animated) override;

private:
    // The atlas, the localisation and the store factory may each be absent; the part that one
    // fills then keeps what the layout gave it.
    std::shared_ptr<const HouseIconSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_StoreItemsFactory;
    // The live house, so each refresh reads its present state; null until SetItem.
    HousePtr m_Item;
};

// The card's buy button: drawn disabled without the coins, yet a tap then leads to the coins store.
class HouseCollectionBuyBehaviour final : public engine::Behaviour,
                                          public IHouseItemComponent,
                                          public ProjectUtils::IUpdateComponent,
                                          public ProjectUtils::Injectable<HouseCollectionBuyBehaviour> {
public:
    using Inject =
        di::Deps<HouseBuyer, di::Optional<ProjectUtils::UpdateDispatcher>,
                 di::Optional<GameView::GameNavigator>,
                 di::Optional<StoreItemsIntegration::ISoftCurrencyPriceFormatter>, GameCore::Balance,
                 di::Optional<GameView::IPurchaseAlert>, di::Optional<GameView::DialogManager>>;
    void Init(std::shared_ptr<HouseBuyer> buyer, di::Optional<ProjectUtils::UpdateDispatcher> updates,
              di::Optional<GameView::GameNavigator> navigator,
              di::Optional<StoreItemsIntegration::ISoftCurrencyPriceFormatter> priceFormatter,
              std::shared_ptr<GameCore::Balance> coins, di::Optional<GameView::IPurchaseAlert> alert,
              di::Optional<GameView::DialogManager> dialogs);

    // Shows the price, and its tap runs Buy through the listener added in Awake.
    ProjectUtils::ButtonWithStatesBehaviour* m_StatesBehaviour = nullptr;

    void SetItem(const HousePtr& item) override;
    void UpdateView(bool animated) override;
    // Goes on for an Active house only. A refusal from the buyer leads to the coins store, a
    // purchase alert to a confirmation, and otherwise the house is bought at once.
    void Buy();

protected:
    void Awake() override;

private:
    static void BuyHouse(HouseBuyer& buyer, const HousePtr& item, ProjectUtils::UpdateDispatcher* updates);

    // Shared, since the confirmation handler keeps its own reference beyond the card's life.
    std::shared_ptr<HouseBuyer> m_Buyer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<const StoreItemsIntegration::ISoftCurrencyPriceFormatter> m_PriceFormatter;
    std::shared_ptr<const GameCore::Balance> m_CoinsBalance;
    // Takes effect only together with the dialog manager; if either is missing, the house is
    // bought without a question.
    std::shared_ptr<const GameView::IPurchaseAlert> m_ActivationAlert;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    // Null until SetItem; UpdateView and Buy do nothing then.
    HousePtr m_Item;
};

// The card's countdown, and the one place where a house's wait ends.
class CooldownBehaviour final : public engine::Behaviour,
                                public IHouseItemComponent,
                                public ProjectUtils::IUpdateComponent,
                                public ProjectUtils::Injectable<CooldownBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>, HouseCooldown,
                            di::Optional<ProjectUtils::UpdateDispatcher>>;
    // The countdown must be present: Start subscribes to it without a check.
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              std::shared_ptr<HouseCooldown> cooldown, di::Optional<ProjectUtils::UpdateDispatcher> updates);

    // With no label the wait still runs and ends; just the text is left out.
    engine::widgets::Text* m_Label = nullptr;
    // One placeholder: the time left.
    std::string m_String;

    // Just stores the house. The timer is made in Start or at a view update, so the house has to
    // be set by then for its wait to run.
    void SetItem(const HousePtr& item) override { m_Item = item; }
    // Also picks up a house that went into cooldown after Start, by making the timer it lacked.
    void UpdateView(bool animated) override;
    platform::TimeSpan GetTimeRemain() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // False for a null house too, so code behind this check may use m_Item without another test.
    bool InCooldown() const { return m_Item && m_Item->State() == SimpleItemState::Cooldown; }
    void CreateTimer();
    void UpdateTimer();
    void TickTimer(platform::TimeSpan remain);
    void UpdateLabel();
    void EndCooldown();

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // One shared countdown, not one for each card: stopping it here stops it for every holder.
    std::shared_ptr<HouseCooldown> m_Cooldown;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    HousePtr m_Item;
    // Null until a wait first needs it; after the wait it is stopped but kept, and CreateTimer
    // does not make a second.
    ProjectUtils::TimerBehaviour* m_Timer = nullptr;
    // Reset in OnDestroy, because its handler calls back into this component and must not outlive
    // it.
    engine::Subscription m_Completed;
};

// The stars a house gives, on its card.
class HouseStarFormatter final : public engine::Behaviour,
                                 public IHouseItemComponent,
                                 public ProjectUtils::Injectable<HouseStarFormatter> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Label = nullptr;
    // One placeholder: the stars.
    std::string m_Format;

    // A null house leaves the old text. The stars are fixed when the house is made and do not
    // follow its state, so this part has no view update.
    void SetItem(const HousePtr& item) override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    HousePtr m_Item;
};

}  // namespace GameCollection
