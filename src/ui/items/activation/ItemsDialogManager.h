#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "engine/GameObject.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "ui/items/cooldown/dialogs/CooldownDialogTemplates.h"
#include "ui/items/factories/ItemsDialogFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsViewIntegration {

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

}  // namespace ItemsViewIntegration
