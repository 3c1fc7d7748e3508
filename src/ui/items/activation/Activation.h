#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/analyzers/ItemsActivationAnalyzer.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/DurationInfo.h"
#include "core/items/IItemsProcessor.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/DialogPresenter.h"
#include "shell/layers/navigation/GameNavigator.h"
#include "ui/alertlevels/IAlertLevel.h"
#include "ui/items/ItemsView.h"
#include "ui/items/activation/ItemsTutorialController.h"
#include "ui/items/cooldown/CooldownView.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"

namespace GameView {
class PopUpHintManager;
}

namespace ItemsViewIntegration {

// Two switches the tutorial flips while it walks the player through an item; never saved.
struct ActivationUserActionSettings {
    // Every tap opens the item's requirements panel.
    bool OpenRequirementsDialogFirst = false;
    // An item that goes ahead is taken at once, even of a category with a cooldown.
    bool CooldownDisabled = false;
};

// The one item cooldown as a tap sees it.
class ActivationCooldown {
public:
    using Inject = di::Deps<ItemsCooldown::CooldownController, ItemsCooldown::CooldownInfo,
                            ItemsCooldown::IDurationInfo>;
    ActivationCooldown(std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
                       std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                       std::shared_ptr<const ItemsCooldown::IDurationInfo> duration);

    // The item's category cools down and the item's wait is not 0.
    bool HasCooldown(const ItemsView::Item& item) const;
    // HasCooldown, and some item (any) is cooling down now.
    bool IsActive(const ItemsView::Item& item) const;
    // Refused by the controller while a cooldown runs, without a clock, or short of the price.
    void StartCooldown(const ItemsView::Item& item);

private:
    std::shared_ptr<ItemsCooldown::CooldownController> m_Cooldown;
    std::shared_ptr<const ItemsCooldown::CooldownInfo> m_Info;
    std::shared_ptr<const ItemsCooldown::IDurationInfo> m_Duration;
};

// Opens the dialogs of the tap: the requirements panel of an item, the low-balance confirmation
// and the two cooldown dialogs. A dialog that cannot open ends the tap silently.
class ItemsDialogManager {
public:
    static constexpr std::string_view ConfirmItemDialog = GameView::DialogNames::ConfirmItem;
    static constexpr std::string_view SpeedUpCooldownDialog =
        ItemsCooldownView::CooldownDialogTemplates::SpeedUpDialog.Name;
    static constexpr std::string_view StartCooldownDialog =
        ItemsCooldownView::CooldownDialogTemplates::StartDialog.Name;

    using Inject =
        di::Deps<GameView::DialogManager, GameView::IDialogPresenter, ItemsView::ItemsDialogFactory>;
    ItemsDialogManager(std::shared_ptr<GameView::DialogManager> dialogManager,
                       std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                       std::shared_ptr<ItemsView::ItemsDialogFactory> panelFactory);

    // The opened panel, or null.
    engine::GameObject* OpenRequirementsDialog(const ItemsView::ItemPtr& item);
    // The action runs with the item once the player confirms; false when nothing opened.
    bool OpenAlertDialog(const ItemsView::ItemPtr& item,
                         std::function<void(const ItemsView::ItemPtr&)> action);
    void OpenSpeedUpCooldownDialog(const ItemsView::ItemPtr& item);
    // Every item component of the dialog gets the item.
    void OpenStartCooldownDialog(const ItemsView::ItemPtr& item);

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<ItemsView::ItemsDialogFactory> m_PanelFactory;
};

// Hands the item to the core by name; only a cell whose model requirement holds is available.
class Activator final : public ItemsView::IActivator {
public:
    using Inject = di::Deps<GameCore::IItemsNameProcessor>;
    explicit Activator(std::shared_ptr<GameCore::IItemsNameProcessor> itemsProcessor);

    bool IsAvailable(const ItemsView::ItemPtr& item) const override;
    void Activate(const ItemsView::ItemPtr& item) override;

private:
    std::shared_ptr<GameCore::IItemsNameProcessor> m_ItemsProcessor;
};

}  // namespace ItemsViewIntegration

namespace ItemsView {

// Whether taking an item first asks the player: it would bring the balance low within three
// months (and it is not low already), and warnings of that kind are shown in this game.
class ActivationAlert {
public:
    using Inject = di::Deps<di::Optional<Tutorial::IItemsTutorialController>,
                            GameView::ItemsActivationAnalyzer, GameView::IAlertLevel>;
    ActivationAlert(std::shared_ptr<const Tutorial::IItemsTutorialController> tutorialController,
                    std::shared_ptr<const GameView::ItemsActivationAnalyzer> analyzer,
                    std::shared_ptr<const GameView::IAlertLevel> alertLevel);

    bool IsActive(const Item& item) const { return IsActive(item.Name()); }
    bool IsActive(std::string_view itemName) const;
    // 1 when taking the item leads to a low balance, else 0.
    std::uint32_t GetAlertLevel(std::string_view itemName) const;

private:
    std::shared_ptr<const Tutorial::IItemsTutorialController> m_TutorialController;
    std::shared_ptr<const GameView::ItemsActivationAnalyzer> m_Analyzer;
    std::shared_ptr<const GameView::IAlertLevel> m_AlertLevel;
};

// An activator per category, and one for the rest; with none nothing is available.
class AggregateActivator final : public IActivator {
public:
    explicit AggregateActivator(std::shared_ptr<IActivator> defaultActivator = nullptr)
        : m_DefaultActivator(std::move(defaultActivator)) {}

    // A category set again keeps the last activator.
    void SetActivator(const std::string& category, std::shared_ptr<IActivator> activator);

    bool IsAvailable(const ItemPtr& item) const override;
    void Activate(const ItemPtr& item) override;

private:
    IActivator* For(const ItemPtr& item) const;

    std::map<std::string, std::shared_ptr<IActivator>, std::less<>> m_Activators;
    std::shared_ptr<IActivator> m_DefaultActivator;
};

}  // namespace ItemsView

namespace ItemsViewIntegration {

// The road from a tap on an item to the core: requirements, the cooldown, the coins store, the
// requirements panel; an item that goes ahead may first ask for a confirmation, then cools down
// or is taken at once. Keeps nothing between taps.
class ActivationUserAction : public std::enable_shared_from_this<ActivationUserAction> {
public:
    using Inject = di::Deps<ItemsView::ActivationAlert, ActivationCooldown, ItemsDialogManager,
                            di::Optional<GameView::GameNavigator>, ItemsView::IActivator,
                            ActivationUserActionSettings, di::Optional<GameView::PopUpHintManager>>;
    ActivationUserAction(std::shared_ptr<const ItemsView::ActivationAlert> alert,
                         std::shared_ptr<ActivationCooldown> cooldown,
                         std::shared_ptr<ItemsDialogManager> dialogManager,
                         std::shared_ptr<GameView::GameNavigator> navigator,
                         std::shared_ptr<ItemsView::IActivator> activator,
                         std::shared_ptr<const ActivationUserActionSettings> settings,
                         std::shared_ptr<GameView::PopUpHintManager> hints);

    static constexpr std::string_view NotEnoughCoinsKey = "GUI/NotEnoughCoins";

    // The tap on a cell; source is the tapped control.
    void Activate(const ItemsView::ItemPtr& item, engine::RectTransform* source);
    // The take button of a requirements panel: only an available item goes ahead.
    void ActivateFromDialog(const ItemsView::ItemPtr& item, engine::RectTransform* source);

private:
    static bool IsAvailable(const ItemsView::ItemPtr& item);
    static bool HasUnmetRequirement(const ItemsView::ItemPtr& item);
    void DoActivate(const ItemsView::ItemPtr& item);
    void StartCooldownIfNeeded(const ItemsView::ItemPtr& item);
    void OpenCoinsStore(engine::RectTransform* source);

    std::shared_ptr<const ItemsView::ActivationAlert> m_Alert;
    std::shared_ptr<ActivationCooldown> m_Cooldown;
    std::shared_ptr<ItemsDialogManager> m_DialogManager;
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<ItemsView::IActivator> m_Activator;
    std::shared_ptr<const ActivationUserActionSettings> m_Settings;
    std::shared_ptr<GameView::PopUpHintManager> m_Hints;
};

// Binds the road: the activator, the alert, the road itself, its dialogs, the cooldown and the
// settings, each once on first use.
class ActivatorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsViewIntegration

namespace ItemsView {

// On a cell or a requirements panel: holds the item and sends its taps down the road. Without
// the road a tap does nothing.
class CoreItemActivationBehaviour final : public engine::Behaviour,
                                          public IItemComponent,
                                          public ProjectUtils::Injectable<CoreItemActivationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsViewIntegration::ActivationUserAction>>;
    void Init(di::Optional<ItemsViewIntegration::ActivationUserAction> userAction) {
        m_UserAction = std::move(userAction);
    }

    void SetItem(ItemPtr item) override { m_Item = std::move(item); }
    const ItemPtr& GetItem() const { return m_Item; }
    // Wired to a cell's take button.
    void Activate();
    // Wired to the take button of a requirements panel.
    void ActivateFromDialog();

private:
    std::shared_ptr<ItemsViewIntegration::ActivationUserAction> m_UserAction;
    ItemPtr m_Item;
};

}  // namespace ItemsView
