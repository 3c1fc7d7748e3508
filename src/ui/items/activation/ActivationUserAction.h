#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/RectTransform.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigator.h"
#include "ui/items/activation/ActivationAlert.h"
#include "ui/items/activation/ActivationCooldown.h"
#include "ui/items/activation/ActivationUserActionSettings.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/activation/ItemsDialogManager.h"
#include "ui/items/model/Item.h"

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

}  // namespace ItemsViewIntegration
