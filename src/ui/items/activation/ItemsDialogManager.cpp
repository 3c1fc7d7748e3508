/*
 * Dialogs open along two routes: a panel made by the factory is passed to the presenter, while
 * named dialogs are opened by the dialog manager. A named dialog gets its handler or item only
 * after opening, through the pointer the open call returns, and a null pointer skips that step.
 */
#include "ui/items/activation/ItemsDialogManager.h"

#include <utility>

#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

using ItemsView::ItemPtr;

ItemsDialogManager::ItemsDialogManager(std::shared_ptr<GameView::DialogManager> dialogManager,
                                       std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                                       std::shared_ptr<ItemsView::ItemsDialogFactory> panelFactory)
    : m_DialogManager(std::move(dialogManager)),
      m_DialogPresenter(std::move(dialogPresenter)),
      m_PanelFactory(std::move(panelFactory)) {
    // The methods below use all three pointers without a null check, so they are checked once
    // here.
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_DialogPresenter);
    DebugUtils::Assert::IsNotNull(m_PanelFactory);
}

engine::GameObject* ItemsDialogManager::OpenRequirementsDialog(const ItemPtr& item) {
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
    // The handler runs after this method has returned, so it holds its own copy of the item
    // pointer and owns the action. Calling an empty std::function would throw, hence the test
    // inside; the dialog still counts as opened then.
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
    if (engine::GameObject* panel = m_DialogManager->Open(StartCooldownDialog, nullptr)) {
        BaseItemsView::ItemsHelper::SetItem(*panel, item);
    }
}

}  // namespace ItemsViewIntegration
