/*
 * Decides what a tap on an item leads to. The behaviour on the cell passes its item to
 * ActivationUserAction, which opens a panel, a cooldown dialog or the coins store, or lets the
 * item go ahead. An item that goes ahead may wait for the player's confirmation, and then either
 * starts a cooldown or is handed to the core by name through the bound activator. Each tap is
 * judged afresh from the item's state, the cooldown and the settings. The installer binds these
 * parts as singles, so the ones that share a cooldown or settings see the same object.
 */
#include "ui/items/activation/Activation.h"

#include <utility>

#include "engine/GameObject.h"
#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/StandardDialogs.h"
#include "shell/hints/PopUpHint.h"
#include "shell/scene/GameLayers.h"
#include "ui/items/BaseItemsView.h"
#include "ui/items/ItemAdapters.h"
#include "ui/items/activation/RequirementsPanel.h"
#include "ui/items/cooldown/CooldownView.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

using ItemsView::ItemPtr;

ActivationCooldown::ActivationCooldown(std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
                                       std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                                       std::shared_ptr<const ItemsCooldown::IDurationInfo> duration)
    : m_Cooldown(std::move(cooldown)), m_Info(std::move(info)), m_Duration(std::move(duration)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Info);
    DebugUtils::Assert::IsNotNull(m_Duration);
}

// Both conditions count: an item of a cooling category whose duration is 0 has no cooldown, and
// StartCooldownIfNeeded takes it at once.
bool ActivationCooldown::HasCooldown(const ItemsView::Item& item) const {
    return m_Info->HasCooldownForCategory(item.Category()) &&
           m_Duration->GetCooldownDuration(item.Name()) != 0;
}

// An item without a wait of its own is not held up by another's: while Food3 cools, this is true
// for another item with a cooldown and false for one whose duration is 0.
bool ActivationCooldown::IsActive(const ItemsView::Item& item) const {
    return HasCooldown(item) && m_Cooldown->IsActive();
}

// Does not ask HasCooldown itself, so the caller has to, or a duration of 0 could be passed on. A
// refusal by the controller is not reported back.
void ActivationCooldown::StartCooldown(const ItemsView::Item& item) {
    m_Cooldown->Start(item.Name(), m_Duration->GetCooldownDuration(item.Name()));
}

ItemsDialogManager::ItemsDialogManager(std::shared_ptr<GameView::DialogManager> dialogManager,
                                       std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                                       std::shared_ptr<ItemsView::ItemsDialogFactory> panelFactory)
    : m_DialogManager(std::move(dialogManager)),
      m_DialogPresenter(std::move(dialogPresenter)),
      m_PanelFactory(std::move(panelFactory)) {
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_DialogPresenter);
    DebugUtils::Assert::IsNotNull(m_PanelFactory);
}

engine::GameObject* ItemsDialogManager::OpenRequirementsDialog(const ItemPtr& item) {
    // The panel is made first and then given to the presenter; when the factory makes none,
    // nothing opens and the caller gets the null.
    engine::GameObject* panel = m_PanelFactory->Create(item);
    if (panel) {
        m_DialogPresenter->Open(panel, nullptr);
    }
    return panel;
}

bool ItemsDialogManager::OpenAlertDialog(const ItemPtr& item, std::function<void(const ItemPtr&)> action) {
    auto* confirmation = m_DialogManager->Open<GameView::DialogConfirmationBehaviour>(ConfirmItemDialog);
    if (!confirmation) {
        return false;
    }
    // The item and the action are captured by value, because this call has returned long before
    // the player answers. Calling an empty std::function throws, hence the test inside.
    confirmation->SetConfirmationHandler([item, action = std::move(action)] {
        if (action) {
            action(item);
        }
    });
    return true;
}

void ItemsDialogManager::OpenSpeedUpCooldownDialog(const ItemPtr&) {
    m_DialogManager->Open(SpeedUpCooldownDialog, nullptr);
}

void ItemsDialogManager::OpenStartCooldownDialog(const ItemPtr& item) {
    // The item can be set only once the dialog exists, so its components receive it after Open has
    // returned.
    if (engine::GameObject* panel = m_DialogManager->Open(StartCooldownDialog, nullptr)) {
        BaseItemsView::ItemsHelper::SetItem(*panel, item);
    }
}

Activator::Activator(std::shared_ptr<GameCore::IItemsNameProcessor> itemsProcessor)
    : m_ItemsProcessor(std::move(itemsProcessor)) {
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
}

// Goes by the requirement of the model behind the cell, not by the cell's state as
// ActivationUserAction does. A null item, another item type or a missing requirement all give
// false.
bool Activator::IsAvailable(const ItemPtr& item) const {
    const auto* adapter = dynamic_cast<const InventoryItemAdapter*>(item.get());
    return adapter && adapter->Requirement() && adapter->Requirement()->IsFullFilled();
}

// Does not repeat the availability check; that is left to the caller.
void Activator::Activate(const ItemPtr& item) {
    if (item) {
        m_ItemsProcessor->Activate(item->Name());
    }
}

}  // namespace ItemsViewIntegration

namespace ItemsView {

ActivationAlert::ActivationAlert(std::shared_ptr<const Tutorial::IItemsTutorialController> tutorialController,
                                 std::shared_ptr<const GameView::ItemsActivationAnalyzer> analyzer,
                                 std::shared_ptr<const GameView::IAlertLevel> alertLevel)
    : m_TutorialController(std::move(tutorialController)),
      m_Analyzer(std::move(analyzer)),
      m_AlertLevel(std::move(alertLevel)) {
    // The tutorial controller is optional, so it is not asserted here and IsActive tests it for
    // null.
    DebugUtils::Assert::IsNotNull(m_Analyzer);
    DebugUtils::Assert::IsNotNull(m_AlertLevel);
}

bool ActivationAlert::IsActive(std::string_view itemName) const {
    // The tutorial's own item never stops for a warning.
    if (m_TutorialController && m_TutorialController->ItemName() == itemName) {
        return false;
    }
    // Warns only when the level is above the one accepted as safe. For an item that leads to a low
    // balance the level is 1: a safe level of 0 warns, a safe level of 1 does not.
    return m_AlertLevel->GetMaxSafeLevel(GameView::AlertType::ExpensiveItem) < GetAlertLevel(itemName);
}

std::uint32_t ActivationAlert::GetAlertLevel(std::string_view itemName) const {
    return m_Analyzer->IsLeadToLowBalance(itemName) ? 1u : 0u;
}

void AggregateActivator::SetActivator(const std::string& category, std::shared_ptr<IActivator> activator) {
    DebugUtils::Assert::IsFalse(category.empty());
    DebugUtils::Assert::IsNotNull(activator);
    // Repeats the asserted conditions so that a bad call leaves the map as it was. A null stored
    // here would be found by For and would hide the default activator for that category.
    if (category.empty() || !activator) {
        return;
    }
    m_Activators[category] = std::move(activator);
}

// The pointer is borrowed from the map or the default and may dangle once SetActivator replaces
// the entry, so it is used at once and not kept. A null item gets the default activator.
IActivator* AggregateActivator::For(const ItemPtr& item) const {
    if (item) {
        if (auto it = m_Activators.find(item->Category()); it != m_Activators.end()) {
            return it->second.get();
        }
    }
    return m_DefaultActivator.get();
}

bool AggregateActivator::IsAvailable(const ItemPtr& item) const {
    IActivator* activator = For(item);
    return activator && activator->IsAvailable(item);
}

void AggregateActivator::Activate(const ItemPtr& item) {
    if (IActivator* activator = For(item)) {
        activator->Activate(item);
    }
}

void CoreItemActivationBehaviour::Activate() {
    if (m_Item && m_UserAction) {
        // The behaviour's own rectangle goes along as the place for the hint about missing coins.
        m_UserAction->Activate(m_Item, &GetRectTransform());
    }
}

void CoreItemActivationBehaviour::ActivateFromDialog() {
    if (m_Item && m_UserAction) {
        m_UserAction->ActivateFromDialog(m_Item, &GetRectTransform());
    }
}

}  // namespace ItemsView

namespace ItemsViewIntegration {

ActivationUserAction::ActivationUserAction(std::shared_ptr<const ItemsView::ActivationAlert> alert,
                                           std::shared_ptr<ActivationCooldown> cooldown,
                                           std::shared_ptr<ItemsDialogManager> dialogManager,
                                           std::shared_ptr<GameView::GameNavigator> navigator,
                                           std::shared_ptr<ItemsView::IActivator> activator,
                                           std::shared_ptr<const ActivationUserActionSettings> settings,
                                           std::shared_ptr<GameView::PopUpHintManager> hints)
    : m_Alert(std::move(alert)),
      m_Cooldown(std::move(cooldown)),
      m_DialogManager(std::move(dialogManager)),
      m_Navigator(std::move(navigator)),
      m_Activator(std::move(activator)),
      m_Settings(std::move(settings)),
      m_Hints(std::move(hints)) {
    // The navigator and the hints are optional and left out of the asserts; OpenCoinsStore tests
    // both before use.
    DebugUtils::Assert::IsNotNull(m_Alert);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Settings);
}

bool ActivationUserAction::IsAvailable(const ItemPtr& item) {
    const auto* cell = dynamic_cast<const ItemsView::InventoryItem*>(item.get());
    return cell && cell->GetState() == ItemsView::InventoryItem::State::Available;
}

// Null lines are skipped. An empty list, or an item that is no InventoryItem, counts as having
// nothing unmet.
bool ActivationUserAction::HasUnmetRequirement(const ItemPtr& item) {
    const auto* cell = dynamic_cast<const ItemsView::InventoryItem*>(item.get());
    if (!cell) {
        return false;
    }
    for (const auto& line : cell->GetRequirements()) {
        if (line && !line->IsFullFilled()) {
            return true;
        }
    }
    return false;
}

void ActivationUserAction::Activate(const ItemPtr& item, engine::RectTransform* source) {
    if (!item) {
        return;
    }
    // The order of the branches matters. The tutorial's switch comes before everything, even for
    // an available item. The cooldown comes before the requirements, so an item that has to wait
    // and also lacks a requirement gets the speed-up dialog. Coins are what is left once the other
    // reasons are ruled out.
    if (m_Settings->OpenRequirementsDialogFirst) {
        m_DialogManager->OpenRequirementsDialog(item);
    } else if (IsAvailable(item)) {
        DoActivate(item);
    } else if (m_Cooldown->IsActive(*item)) {
        m_DialogManager->OpenSpeedUpCooldownDialog(item);
    } else if (!HasUnmetRequirement(item)) {
        // Every line holds, so only coins are missing.
        OpenCoinsStore(source);
    } else {
        m_DialogManager->OpenRequirementsDialog(item);
    }
}

// Does not look at OpenRequirementsDialogFirst, so with that switch on the panel's button is still
// the way to take the item. An unavailable item does nothing here, as its panel is already open.
void ActivationUserAction::ActivateFromDialog(const ItemPtr& item, engine::RectTransform*) {
    if (item && IsAvailable(item)) {
        DoActivate(item);
    }
}

void ActivationUserAction::DoActivate(const ItemPtr& item) {
    if (!m_Alert->IsActive(*item)) {
        StartCooldownIfNeeded(item);
        return;
    }
    // The answer comes later, when the player taps it.
    m_DialogManager->OpenAlertDialog(item, [self = weak_from_this()](const ItemPtr& confirmed) {
        // The dialog holds a weak reference and does not keep this object alive; a confirmation
        // that comes after its end does nothing. For this the object must be owned by a
        // shared_ptr, otherwise weak_from_this gives an empty reference.
        if (auto road = self.lock()) {
            // Skips DoActivate, which would raise the same question again.
            road->StartCooldownIfNeeded(confirmed);
        }
    });
}

void ActivationUserAction::StartCooldownIfNeeded(const ItemPtr& item) {
    // One or the other: an item with a cooldown is not given to the activator here, it only starts
    // its wait.
    if (m_Settings->CooldownDisabled || !m_Cooldown->HasCooldown(*item)) {
        m_Activator->Activate(item);
    } else {
        m_Cooldown->StartCooldown(*item);
    }
}

void ActivationUserAction::OpenCoinsStore(engine::RectTransform* source) {
    if (m_Navigator) {
        m_Navigator->OpenCoinsStore();
        // The layer is read right after the call to learn whether the store really opened, so the
        // switch has to be done by the time OpenCoinsStore returns; otherwise the hint shows as
        // well.
        if (m_Navigator->Layers().GetCurrentLayer() == GameView::GameLayer::Store) {
            return;
        }
    }
    // No store to sell coins yet: say what is missing instead.
    if (m_Hints) {
        // Without a control to point at, the hint is shown without a place.
        if (source) {
            m_Hints->Show(std::string(NotEnoughCoinsKey), source, GameView::PopUpHintLocation::Up, true);
        } else {
            m_Hints->Show(std::string(NotEnoughCoinsKey));
        }
    }
}

void ActivatorInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsView::IActivator>().To<Activator>().AsSingle();
    container.Bind<ItemsView::ActivationAlert>().AsSingle();
    container.Bind<ActivationUserAction>().AsSingle();
    container.Bind<ItemsDialogManager>().AsSingle();
    container.Bind<ActivationCooldown>().AsSingle();
    // Single, so a switch flipped on this object is seen by ActivationUserAction at the next tap,
    // as it reads the settings each time and keeps no copy.
    container.Bind<ActivationUserActionSettings>().AsSingle();
    ProjectUtils::BindTemplates<ItemsView::RequirementsPanelTemplates>(container);
    // The cooldown view belongs with the core's cooldown, which cannot see the screens; its
    // parts are single and made on first use, so they can come in here.
    container.Install<ItemsCooldownView::CooldownViewInstaller>();
}

}  // namespace ItemsViewIntegration
