/*
 * Routes a tap on an item to one outcome: a dialog, the coins store or a hint, the start of a
 * cooldown, or the activator. Both public methods lead an available item to DoActivate, which may
 * ask for a confirmation, and from there to StartCooldownIfNeeded. The confirmation is answered
 * later through a callback, so the object must be owned by a shared_ptr for weak_from_this to
 * work.
 */
#include "ui/items/activation/ActivationUserAction.h"

#include <string>
#include <utility>

#include "core/speedup/PopUpHintLocation.h"
#include "shell/scene/layers/GameLayer.h"
#include "ui/items/model/InventoryItem.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

using ItemsView::ItemPtr;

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
    // The navigator and the hints are optional and may be null; OpenCoinsStore tests them before
    // use.
    DebugUtils::Assert::IsNotNull(m_Alert);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Settings);
}

bool ActivationUserAction::IsAvailable(const ItemPtr& item) {
    // The cast gives null both for a null item and for one that is no InventoryItem, so neither is
    // available.
    const auto* cell = dynamic_cast<const ItemsView::InventoryItem*>(item.get());
    return cell && cell->GetState() == ItemsView::InventoryItem::State::Available;
}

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
    // Comes before the availability check, so while the switch is on even an available item goes
    // to its panel.
    if (m_Settings->OpenRequirementsDialogFirst) {
        m_DialogManager->OpenRequirementsDialog(item);
    } else if (IsAvailable(item)) {
        DoActivate(item);
    } else if (m_Cooldown->IsActive(*item)) {
        // Comes before the look at the lines, so during a cooldown an item with an unmet line gets
        // this dialog, not its panel.
        m_DialogManager->OpenSpeedUpCooldownDialog(item);
    } else if (!HasUnmetRequirement(item)) {
        // Every line holds, so only coins are missing.
        OpenCoinsStore(source);
    } else {
        m_DialogManager->OpenRequirementsDialog(item);
    }
}

void ActivationUserAction::ActivateFromDialog(const ItemPtr& item, engine::RectTransform*) {
    // Availability is read when the button is tapped; if it no longer holds, nothing happens and
    // no other dialog opens.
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
        // The callback holds a weak reference, so an open dialog does not keep this object alive;
        // once the object is gone, the answer does nothing.
        if (auto road = self.lock()) {
            road->StartCooldownIfNeeded(confirmed);
        }
    });
}

void ActivationUserAction::StartCooldownIfNeeded(const ItemPtr& item) {
    // Job1.1 has no cooldown and is activated at once; Food1 only starts its wait here and is
    // granted when that ends.
    if (m_Settings->CooldownDisabled || !m_Cooldown->HasCooldown(*item)) {
        m_Activator->Activate(item);
    } else {
        m_Cooldown->StartCooldown(*item);
    }
}

void ActivationUserAction::OpenCoinsStore(engine::RectTransform* source) {
    if (m_Navigator) {
        m_Navigator->OpenCoinsStore();
        // The layer is read back because the request may not have led to the store; in that case
        // the hint below is shown.
        if (m_Navigator->Layers().GetCurrentLayer() == GameView::GameLayer::Store) {
            return;
        }
    }
    // No store to sell coins yet: say what is missing instead.
    if (m_Hints) {
        if (source) {
            m_Hints->Show(std::string(NotEnoughCoinsKey), source, GameView::PopUpHintLocation::Up, true);
        } else {
            m_Hints->Show(std::string(NotEnoughCoinsKey));
        }
    }
}

}  // namespace ItemsViewIntegration
