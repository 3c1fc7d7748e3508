/*
 * Declares the manager dialog from the action that opens it to the purchase it ends in.
 * OpenManagerDialogUserAction gives the dialog a BusinessManagerDialogInfo, which holds a business
 * name instead of a pointer and asks the chain anew on each call, so refreshing the view is enough
 * to show a hire. The rows turn a BusinessManagerState into icons, and the price button offers a
 * tap whose outcome PurchaseManagerUserAction decides. MegaManagerPurchaseSettings carries the
 * chosen business from the opening action to the store cell.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/buying/BusinessBuyActivator.h"
#include "economy/managers/BusinessManagerStoreItemSelector.h"
#include "economy/managers/MegaManagerPurchaseSettings.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/ICurrencyController.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/navigation/GameNavigator.h"
#include "store/items/IStoreItem.h"
#include "store/items/ItemsFactory.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace BusinessSystem {

enum class BusinessManagerState : int {
    // On offer: the purchase panel shows.
    Idle = 0,
    // Already in effect: the check shows and the icon is dimmed.
    Activated = 1,
    // Covered by a mega manager or an auto-collect booster, so neither the check nor the purchase
    // panel shows.
    Locked = 2,
};

// What the manager dialog shows of one business's managers, read live from the chain.
class BusinessManagerDialogInfo {
public:
    // The manager is used without a null check and must be set; coins and booster may be null and
    // then count as no coins and no boost.
    BusinessManagerDialogInfo(std::string businessName, std::shared_ptr<const BusinessManager> manager,
                              std::shared_ptr<const ICurrencyController> coins,
                              std::shared_ptr<const IBusinessBooster> booster)
        : m_BusinessName(std::move(businessName)),
          m_Manager(std::move(manager)),
          m_Coins(std::move(coins)),
          m_Booster(std::move(booster)) {}

    const std::string& BusinessName() const { return m_BusinessName; }
    // An unknown business costs 0 here rather than failing.
    double GetCost() const;
    bool IsPurchaseAvailable() const;
    BusinessManagerState GetManagerState() const;
    BusinessManagerState GetMegaManagerState() const;
    // Does not depend on the business: the unlimited auto-collect booster alone decides it.
    BusinessManagerState GetChiefState() const;

private:
    // Looked up on each call and not kept, so a rebuilt business is found again; the state getters
    // treat a null as nothing owned.
    const BusinessData* Data() const { return m_Manager->GetBusinessData(m_BusinessName); }

    std::string m_BusinessName;
    std::shared_ptr<const BusinessManager> m_Manager;
    std::shared_ptr<const ICurrencyController> m_Coins;
    std::shared_ptr<const IBusinessBooster> m_Booster;
};

// Opens the manager dialog of a business and chooses it for a mega-manager purchase.
class OpenManagerDialogUserAction {
public:
    // Activate opens the dialog by the name alone.
    static constexpr ProjectUtils::DialogTemplate Dialog{"BusinessManager", "Prefabs/BusinessManagerPanel"};

    using Inject = di::Deps<GameView::DialogManager, BusinessManager, ICurrencyController, IBusinessBooster,
                            MegaManagerPurchaseSettings>;
    OpenManagerDialogUserAction(std::shared_ptr<GameView::DialogManager> dialogs,
                                std::shared_ptr<const BusinessManager> manager,
                                std::shared_ptr<const ICurrencyController> coins,
                                std::shared_ptr<const IBusinessBooster> booster,
                                std::shared_ptr<MegaManagerPurchaseSettings> purchase)
        : m_Dialogs(std::move(dialogs)),
          m_Manager(std::move(manager)),
          m_Coins(std::move(coins)),
          m_Booster(std::move(booster)),
          m_Purchase(std::move(purchase)) {}

    // An unknown business opens nothing.
    void Activate(const std::string& businessName);

private:
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<const BusinessManager> m_Manager;
    std::shared_ptr<const ICurrencyController> m_Coins;
    std::shared_ptr<const IBusinessBooster> m_Booster;
    // Shared with the store cell, which reads the business chosen here.
    std::shared_ptr<MegaManagerPurchaseSettings> m_Purchase;
};

// The dialog's purchase: a hire when the coins cover it, else the coins store.
class PurchaseManagerUserAction {
public:
    using Inject = di::Deps<BusinessManager, ICurrencyController, di::Optional<GameView::GameNavigator>,
                            GameView::IDialogPresenter, BusinessBuyActivator>;
    PurchaseManagerUserAction(std::shared_ptr<BusinessManager> manager,
                              std::shared_ptr<const ICurrencyController> coins,
                              di::Optional<GameView::GameNavigator> navigator,
                              std::shared_ptr<GameView::IDialogPresenter> presenter,
                              std::shared_ptr<BusinessBuyActivator> activator)
        : m_Manager(std::move(manager)),
          m_Coins(std::move(coins)),
          m_Navigator(std::move(navigator)),
          m_Presenter(std::move(presenter)),
          m_Activator(std::move(activator)) {}

    // Closes the dialog whether the coins suffice or not, then goes on to the activator or the
    // store; an unknown business leaves it open.
    void Activate(const std::string& businessName);

private:
    // Not const, unlike in the opening action, because a hire changes the business; the
    // confirmation callback keeps just a weak pointer to it.
    std::shared_ptr<BusinessManager> m_Manager;
    std::shared_ptr<const ICurrencyController> m_Coins;
    // Null when there is no navigator: a purchase short of coins then only closes the dialog.
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<BusinessBuyActivator> m_Activator;
};

namespace UI {

// One row of the manager dialog: done, for sale, or not for sale here.
class BusinessManagerStateBehaviour final : public engine::Behaviour {
public:
    // The icon's alpha for a done row, as a share of 255.
    static constexpr float DisabledOpacity = 0.4f;

    // Null leaves the dimming out.
    engine::widgets::Image* Icon = nullptr;
    engine::GameObject* CheckIcon = nullptr;
    engine::GameObject* PurchasePanel = nullptr;

    void SetState(BusinessManagerState state);
    BusinessManagerState GetState() const { return m_State; }

private:
    // Remembers the last state set; the row's look is not touched until SetState is called.
    BusinessManagerState m_State = BusinessManagerState::Idle;
};

// The price of the manager on a button that looks ready or short of coins, and stays tappable.
class BusinessManagerPurchaseBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<BusinessManagerPurchaseBehaviour> {
public:
    // The text takes the formatted price as its one argument.
    static constexpr std::string_view PriceKey = "GUI/BusinessManagerPrice";
    static constexpr std::string_view AvailableSprite = "button_green";
    static constexpr std::string_view AvailablePressedSprite = "button_green_pressed";
    // Grey marks a price beyond the coins, while the button keeps reacting, since that tap is the
    // way to the coins store.
    static constexpr std::string_view UnavailableSprite = "button_grey";
    static constexpr std::string_view UnavailablePressedSprite = "button_grey_pressed";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* Label = nullptr;
    engine::widgets::Button* Button = nullptr;

    // Sets the text only; the colour and sprites wait for SetAvailable, so a refresh calls both.
    void SetValue(double cost);
    void SetAvailable(bool available);
    bool IsAvailable() const { return m_Available; }

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // Kept even without a label or button, so IsAvailable answers for the last value given.
    bool m_Available = true;
};

// The manager dialog: the three rows and the hire for coins.
class BusinessManagerDialogBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<BusinessManagerDialogBehaviour> {
public:
    // Passed to the dialog manager by name, with no template here.
    static constexpr std::string_view AutoCollectStoreDialog = "BusinessAutocollect";

    using Inject = di::Deps<di::Optional<PurchaseManagerUserAction>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<PurchaseManagerUserAction> purchase,
              di::Optional<GameView::DialogManager> dialogs) {
        m_PurchaseAction = std::move(purchase);
        m_Dialogs = std::move(dialogs);
    }

    // Each row and the purchase button may be null, and UpdateView skips those.
    BusinessManagerStateBehaviour* ManagerState = nullptr;
    BusinessManagerStateBehaviour* MegaManagerState = nullptr;
    BusinessManagerStateBehaviour* ChiefState = nullptr;
    BusinessManagerPurchaseBehaviour* Purchase = nullptr;

    // Takes the info by value, replaces the former one and redraws at once.
    void SetInfo(BusinessManagerDialogInfo info);
    const std::optional<BusinessManagerDialogInfo>& GetInfo() const { return m_Info; }
    // Does nothing before SetInfo; the flag makes no difference here.
    void UpdateView(bool animated) override;
    void PurchaseManager();
    // The store page of the auto-collect boosters.
    void OpenAutoCollectStore();

private:
    std::shared_ptr<PurchaseManagerUserAction> m_PurchaseAction;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    // Empty until SetInfo, and PurchaseManager ignores taps while it is.
    std::optional<BusinessManagerDialogInfo> m_Info;
};

// The mega manager the dialog's store cell sells for the business chosen.
class BusinessManagerStoreItemProviderBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<BusinessManagerStoreItemProviderBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<MegaManagerPurchaseSettings>, di::Optional<BusinessManagerStoreItemSelector>,
                 di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<MegaManagerPurchaseSettings> purchase,
              di::Optional<BusinessManagerStoreItemSelector> selector,
              di::Optional<StoreItemsIntegration::ItemsFactory> items) {
        m_Purchase = std::move(purchase);
        m_Selector = std::move(selector);
        m_Items = std::move(items);
    }

    // Empty until the dialog shows.
    const std::string& GetItemName() const { return m_ItemName; }
    // The store's item for the cell's views; none without the store.
    const std::shared_ptr<StoreItemsIntegration::IStoreItem>& GetItem() const { return m_Item; }

protected:
    // The item is fixed here once; a later choice of business does not change it.
    void Start() override;

private:
    std::shared_ptr<const MegaManagerPurchaseSettings> m_Purchase;
    std::shared_ptr<const BusinessManagerStoreItemSelector> m_Selector;
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_Items;
    std::string m_ItemName;
    std::shared_ptr<StoreItemsIntegration::IStoreItem> m_Item;
};

}  // namespace UI
}  // namespace BusinessSystem
